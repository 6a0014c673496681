#!/usr/bin/env bash
# Cold start to the first frame presented, resident memory at that frame, and stale pixels seen
# before it, under an Xvfb and an openbox of their own, at several screen sizes, windowed and
# full screen: for the floor (a bare SDL window that draws two cairo fills and one Pango line,
# tests/app/bench/bare_window.cpp), the launcher, an optional earlier launcher
# (BASELINE=path/to/volume8) and tuxmath, the yardstick (windowed only), taken in turns in one
# run so that all see the same machine. Every figure is also printed as a ratio of the floor's in
# the same mode and screen size; full screen also as a ratio of the same program windowed.
# Usage: tests/app/measure_startup.sh BUILD_DIR [ASSET_TREE]
#   ROUNDS (default 7) starts of each; SIZES (default "1024x768 1920x1080 3840x2160").
# (the figures vary with the machine: a measurement, not a test.)
set -euo pipefail
build=${1:?usage: measure_startup.sh BUILD_DIR [ASSET_TREE]}
tree=${2:-$build/assets}
launcher=$build/app/volume8
floor=$build/tests/app/app_bare_window
xtool=$build/tests/app/app_xtool
tuxmath=${TUXMATH:-/usr/games/tuxmath}
rounds=${ROUNDS:-7}
sizes=${SIZES:-1024x768 1920x1080 3840x2160}
source "$(dirname "$0")/xvfb.sh"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
command -v openbox >/dev/null || { echo "no openbox: install it with scripts/setup" >&2; exit 1; }

work=$(mktemp -d)
trap 'stop_xvfb_and_openbox; rm -rf "$work"' EXIT

# name|mode|command; mode is "window" or "full".
programs=()
add() { programs+=("$1|window|$2 --windowed $3" "$1|full|$2 $3"); }
add floor "$floor" ""
add volume8 "$launcher" "--assets $tree"
if [[ -n "${BASELINE:-}" ]]; then
  add baseline "$BASELINE" "--assets $tree"
fi
if [[ -x "$tuxmath" ]]; then
  programs+=("tuxmath|window|$tuxmath --windowed --nosound")
else
  echo "no $tuxmath: install it with scripts/setup to compare" >&2
fi

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2fx", a / b}'; }
# frame_of, rss_of, stale_of FILE: the medians of the first frame (ms) and of VmRSS (kB), and the starts with stale
# pixels out of all.
frame_of() { sed -n 's/^first frame after \([0-9.]*\) ms.*/\1/p' "$1" | median; }
rss_of() { sed -n 's/.*VmRSS \([0-9]*\) kB at the first frame.*/\1/p' "$1" | median; }
stale_of() { awk '/stale looks/ {n++; for (i = 1; i <= NF; i++) if ($i == "looks" && $(i + 1) + 0 > 0) s++} END {printf "%d/%d", s, n}' "$1"; }

for size in $sizes; do
  start_xvfb_and_openbox "$work" "$size" "$xtool"
  take_turns "$rounds" "$work/$size" "$xtool" startup
  stop_xvfb_and_openbox

  printf '\n%s under openbox, median of %s starts (ratios: to the floor in the same mode; full/win: to the same program windowed)\n' "$size" "$rounds"
  printf '%-9s %-6s %9s %7s %10s %7s %8s %6s\n' program mode "frame ms" floor "VmRSS kB" floor full/win stale
  for p in "${programs[@]}"; do
    IFS='|' read -r name mode _ <<<"$p"
    file=$work/$size-$name-$mode
    [[ -s "$file" ]] || continue
    frame=$(frame_of "$file")
    rss=$(rss_of "$file")
    floor_file=$work/$size-floor-$mode
    window_file=$work/$size-$name-window
    vs_window=-
    if [[ $mode == full && -s "$window_file" ]]; then vs_window=$(ratio "$frame" "$(frame_of "$window_file")"); fi
    printf '%-9s %-6s %9s %7s %10s %7s %8s %6s\n' "$name" "$mode" "$frame" \
      "$(ratio "$frame" "$(frame_of "$floor_file")")" "$rss" "$(ratio "$rss" "$(rss_of "$floor_file")")" \
      "$vs_window" "$(stale_of "$file")"
  done
done
