#!/usr/bin/env bash
# A long random session in a real window, for memory: random clicks, drags and keys over the
# launcher under an Xvfb of its own, printing the launcher's resident memory as it goes: all of
# it, what the program allocated (anonymous), and the pages of files it maps (libraries, the
# fonts' glyphs as they are first drawn), which the system can always drop. A measurement to
# run by hand, not a test: after the first minutes (the first visits of the screens), the
# figures should stay flat.
# Usage: soak.sh LAUNCHER TREE [SECONDS [SEED]]
set -euo pipefail
launcher=$1 tree=$2 seconds=${3:-300} seed=${4:-1}
app_pid=
before_cleanup() { [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null; }
source "$(dirname "$0")/xvfb.sh"
start_xvfb_with_scratch || { echo "no X server" >&2; exit 1; }

"$launcher" --windowed --assets "$tree" 2>"$work/stderr.log" &
app_pid=$!
window=
for _ in $(seq 150); do
  window=$(xdotool search --pid "$app_pid" --onlyvisible 2>/dev/null | head -n1) && [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no window" >&2; exit 1; }
read -r width height < <(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/WIDTH/ {w=$2} /HEIGHT/ {h=$2} END {print w, h}')

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$app_pid/status"; }
memory() { awk '/^(VmRSS|RssAnon|RssFile):/ {printf "%10d ", $2}' "/proc/$app_pid/status"; }
RANDOM=$seed
keys=(space Return Escape Tab Left Right Up Down a 1 BackSpace)
start=$SECONDS next=0
printf '%8s %10s %10s %10s %10s\n' seconds rss_kib anon_kib file_kib actions
actions=0 first=$(rss) peak=0
while (( SECONDS - start < seconds )); do
  kill -0 "$app_pid" 2>/dev/null || { echo "the launcher ended" >&2; cat "$work/stderr.log" >&2; exit 1; }
  if (( SECONDS - start >= next )); then
    now=$(rss)
    (( now > peak )) && peak=$now
    printf '%8d %s%10d\n' $((SECONDS - start)) "$(memory)" "$actions"
    next=$((next + 15))
  fi
  x=$((RANDOM % width)) y=$((RANDOM % height))
  case $((RANDOM % 10)) in
    0 | 1 | 2 | 3 | 4 | 5) xdotool mousemove --window "$window" "$x" "$y" click 1 ;;
    6 | 7 | 8)
      xdotool mousemove --window "$window" "$x" "$y" mousedown 1
      for _ in 1 2 3 4; do
        xdotool mousemove --window "$window" $((RANDOM % width)) $((RANDOM % height))
        sleep 0.02
      done
      xdotool mouseup 1 ;;
    9) xdotool key --window "$window" "${keys[RANDOM % ${#keys[@]}]}" ;;
  esac
  actions=$((actions + 1))
  sleep 0.05
done
now=$(rss)
(( now > peak )) && peak=$now
printf '%8d %s%10d\n' $((SECONDS - start)) "$(memory)" "$actions"
echo "resident memory: first $first KiB, peak $peak KiB, last $now KiB"
