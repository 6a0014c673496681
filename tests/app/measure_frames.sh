#!/usr/bin/env bash
# What a whole launcher frame costs as a user's CPU pays it: the real launcher, under an Xvfb and
# an openbox of its own, opened on lesson 14's games, a tile dragged to and fro through the X
# server's test input for 96 frames at the stage's frame rate; the CPU time the launcher (events,
# tick, pointer handling, render, present) and the X server (taking the presented pixels) spent
# over the drag, per frame. For the launcher and an optional earlier launcher
# (BASELINE=path/to/volume8), taken in turns in one run, windowed and full screen.
# Usage: tests/app/measure_frames.sh BUILD_DIR
#   ROUNDS (default 5) drags of each; SIZES (default "1920x1080 3840x2160").
# (the figures vary with the machine: a measurement, not a test.)
set -euo pipefail
build=${1:?usage: measure_frames.sh BUILD_DIR}
launcher=$build/app/volume8
xtool=$build/tests/app/app_xtool
rounds=${ROUNDS:-5}
sizes=${SIZES:-1920x1080 3840x2160}
source "$(dirname "$0")/xvfb.sh"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
command -v openbox >/dev/null || { echo "no openbox: install it with scripts/setup" >&2; exit 1; }

work=$(mktemp -d)
trap 'stop_xvfb_and_openbox; rm -rf "$work"' EXIT

# name|mode|command (the launchers read the build's tree: the headless player finds the clips
# there).
programs=("volume8|window|$launcher --windowed --assets $build/assets" "volume8|full|$launcher --assets $build/assets")
if [[ -n "${BASELINE:-}" ]]; then
  programs+=("baseline|window|$BASELINE --windowed --assets $build/assets" "baseline|full|$BASELINE --assets $build/assets")
fi

launcher_of() { sed -n 's/.*launcher CPU \([0-9.]*\) ms a frame.*/\1/p' "$1" | median; }
server_of() { sed -n 's/.*X server \([0-9.]*\) ms a frame.*/\1/p' "$1" | median; }
total_of() { sed -n 's/.*launcher CPU \([0-9.]*\) ms a frame, X server \([0-9.]*\) ms.*/\1 \2/p' "$1" | awk '{print $1 + $2}' | median; }

for size in $sizes; do
  start_xvfb_and_openbox "$work" "$size" "$xtool"
  take_turns "$rounds" "$work/$size" "$xtool" drag "$xvfb_pid" --
  stop_xvfb_and_openbox

  printf '\n%s under openbox: a drag frame in lesson 14 game1, CPU ms, median of %s drags\n' "$size" "$rounds"
  printf '%-9s %-6s %10s %10s %10s %12s\n' program mode launcher "X server" total "vs baseline"
  for p in "${programs[@]}"; do
    IFS='|' read -r name mode _ <<<"$p"
    file=$work/$size-$name-$mode
    [[ -s "$file" ]] || continue
    total=$(total_of "$file")
    versus=-
    if [[ -s "$work/$size-baseline-$mode" ]]; then
      versus=$(awk -v a="$total" -v b="$(total_of "$work/$size-baseline-$mode")" 'BEGIN {if (b > 0) printf "%.2fx", a / b; else print "-"}')
    fi
    printf '%-9s %-6s %10s %10s %10s %12s\n' "$name" "$mode" "$(launcher_of "$file")" "$(server_of "$file")" "$total" "$versus"
  done
done
