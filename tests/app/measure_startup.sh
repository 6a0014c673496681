#!/usr/bin/env bash
# Cold start to the first frame presented, and resident memory, under an Xvfb of its own, for the
# launcher, for an optional earlier launcher (BASELINE=path/to/volume8) and for tuxmath, the
# yardstick, taken in turns in one run so that all see the same machine.
# Usage: tests/app/measure_startup.sh BUILD_DIR [ASSET_TREE]
# (the figures vary with the machine: a measurement, not a test.)
set -euo pipefail
build=${1:?usage: measure_startup.sh BUILD_DIR [ASSET_TREE]}
tree=${2:-$build/assets}
launcher=$build/app/volume8
xtool=$build/tests/app/app_xtool
tuxmath=${TUXMATH:-/usr/games/tuxmath}
rounds=${ROUNDS:-5}
source "$(dirname "$0")/xvfb.sh"
start_xvfb_with_scratch
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# name, then the command; each result line goes to $work/<name>.
programs=("volume8|$launcher --windowed --assets $tree")
if [[ -n "${BASELINE:-}" ]]; then
  programs+=("baseline|$BASELINE --windowed --assets $tree")
fi
if [[ -x "$tuxmath" ]]; then
  programs+=("tuxmath|$tuxmath --windowed --nosound")
else
  echo "no $tuxmath: install it with scripts/setup to compare" >&2
fi

for _ in $(seq "$rounds"); do
  for p in "${programs[@]}"; do
    name=${p%%|*}
    read -r -a cmd <<<"${p#*|}"
    "$xtool" startup "${cmd[@]}" 2>/dev/null >>"$work/$name" || echo "$name: no frame" >&2
  done
done

# Medians of the first frame (ms) and of the resident memory at the first frame (kB).
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '%-10s %16s %14s   (median of %s windowed 1024x768 starts)\n' program "first frame ms" "VmRSS kB" "$rounds"
for p in "${programs[@]}"; do
  name=${p%%|*}
  [[ -s "$work/$name" ]] || continue
  frame=$(sed -n 's/^first frame after \([0-9.]*\) ms.*/\1/p' "$work/$name" | median)
  rss=$(sed -n 's/.*VmRSS \([0-9]*\) kB at the first frame.*/\1/p' "$work/$name" | median)
  printf '%-10s %16s %14s\n' "$name" "$frame" "$rss"
done

echo "volume8 full screen (1920x1080 display; no window manager under Xvfb):"
for _ in 1 2 3; do "$xtool" startup "$launcher" --assets "$tree" 2>/dev/null; done
