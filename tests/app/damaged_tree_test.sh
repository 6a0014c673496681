#!/usr/bin/env bash
# The launcher on a damaged tree, in a real window and without --trace: a lesson menu cut short
# and a click sound linked from outside the tree are each named once on standard error, where
# whoever installed the tree sees it, when the child opens that lesson and pages (twice each),
# and the program goes on and closes with status 0.
# Usage: damaged_tree_test.sh LAUNCHER XTOOL TREE
set -euo pipefail
launcher=$1 xtool=$2 tree=$3
app_pid=
before_cleanup() { [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null; }
fail() { echo "FAIL: $*" >&2; sed 's/^/  launcher: /' "$work/stderr.log" >&2 || true; exit 1; }

source "$(dirname "$0")/xvfb.sh"
start_xvfb_with_scratch || fail "no X server"

damaged=$work/tree
cp -r "$tree" "$damaged"
menu=$damaged/Volume8/lession1/caidan.json
head -c 200 "$menu" >"$menu.cut" && mv "$menu.cut" "$menu"
ln -sf /etc/passwd "$damaged/Volume8/Shared/Sounds/Sd_DJ.mp3"

"$launcher" --windowed --assets "$damaged" 2>"$work/stderr.log" &
app_pid=$!
window=$("$xtool" find "$app_pid" 15000) || fail "no window showed a frame"
sleep 0.3

click() {
  local pos x y
  pos=$("$xtool" locate "$damaged" "$1") || fail "no clip $1 to click"
  read -r x y <<<"$pos"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.3
}
click mcIntro2/btn
click btn0
click btn0
click btnPage1
click btnPage1

for expect in "malformed module Volume8/lession1/caidan.json: " \
    "refused path Volume8/lession1/../Shared/Sounds/Sd_DJ.mp3: outside the asset root"; do
  for _ in $(seq 50); do
    grep -qF -- "$expect" "$work/stderr.log" && break
    sleep 0.1
  done
  count=$(grep -cF -- "$expect" "$work/stderr.log" || true)
  [[ $count -eq 1 ]] || fail "\"$expect\" written $count times, not once"
done
kill -0 "$app_pid" 2>/dev/null || fail "the launcher ended on the damaged menu"

close_launcher "$window"
echo "damaged tree test passed"
