#!/usr/bin/env bash
# Cold start to the first frame presented, and resident memory, under an Xvfb of its own.
# Usage: tests/app/measure_startup.sh BUILD_DIR [ASSET_TREE]
# (the figures vary with the machine: a measurement, not a test.)
set -euo pipefail
build=${1:?usage: measure_startup.sh BUILD_DIR [ASSET_TREE]}
tree=${2:-$build/assets}
launcher=$build/app/volume8
xtool=$build/tests/app/app_xtool
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "windowed (1024x768 window):"
for _ in 1 2 3 4 5; do "$xtool" startup "$launcher" --windowed --assets "$tree" 2>/dev/null; done
echo "full screen (1920x1080 display; no window manager under Xvfb):"
for _ in 1 2 3; do "$xtool" startup "$launcher" --assets "$tree" 2>/dev/null; done
