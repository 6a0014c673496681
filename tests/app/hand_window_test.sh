#!/usr/bin/env bash
# A child's hand in the real window, under an Xvfb of its own: on lesson 7's menu a press on the
# games card's word and a release on its picture opens the games; on game5 a copy of 12 let go
# 8 px right of and 6 px below area0's centre snaps onto area0, as the window's pixels show
# (they match the screen with the copy dropped on the centre, drawn offscreen).
# Usage: hand_window_test.sh LAUNCHER XTOOL TREE OUT_DIR
set -euo pipefail
launcher=$1 xtool=$2 tree=$3 out=$4

fail() { echo "FAIL: $*" >&2; [[ -f "$out/stderr.log" ]] && sed 's/^/  launcher: /' "$out/stderr.log" >&2; exit 1; }

source "$(dirname "$0")/xvfb.sh"
start_traced_launcher "$out"

# wait_for TEXT WHAT: the launcher traces TEXT within five seconds.
wait_for() {
  for _ in $(seq 50); do
    grep -qF -- "$1" "$out/stderr.log" && return 0
    sleep 0.1
  done
  fail "$2: no trace \"$1\""
}
click_at() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.2
}
shell_click() {
  local pos x y
  pos=$("$xtool" locate "$tree" "$1") || fail "no clip $1 to click"
  read -r x y <<<"$pos"
  click_at "$x" "$y"
}
# where SECTION HOPS PATH: "X Y" of a clip of lesson 7, on the screen reached that way.
where() { "$xtool" where 7 "$1" "$2" "$3" || fail "no clip $3"; }

shell_click mcIntro2/btn
shell_click btn6
wait_for "Volume8/lession7/caidan.json" "lesson 7 did not open"

# The games card: pressed on its word "Games", released on the star of its picture.
read -r wx wy <<<"$(where - 0 menu/a3/txt)"
read -r cx cy <<<"$(where - 0 menu/a3)"
xdotool mousemove --window "$window" "$wx" "$wy" mousedown 1
sleep 0.1
xdotool mousemove --window "$window" "$((cx - 40))" "$((cy - 50))" mouseup 1
wait_for "Volume8/lession7/game1.json" "the card's word and picture made no click"

read -r nx ny <<<"$(where a3 0 screen/btnNext)"
for game in 2 3 4 5; do
  sleep 0.3
  click_at "$nx" "$ny"
  wait_for "Volume8/lession7/game$game.json" "Next did not lead to game$game"
done
sleep 0.5

# A copy of 12 (btn11), let go off area0's centre.
read -r ix iy <<<"$(where a3 4 screen/btn11)"
read -r ax ay <<<"$(where a3 4 screen/area0)"
xdotool mousemove --window "$window" "$ix" "$iy" mousedown 1
sleep 0.1
for step in 1 2 3; do
  xdotool mousemove --window "$window" $((ix + (ax + 8 - ix) * step / 4)) $((iy + (ay + 6 - iy) * step / 4))
  sleep 0.05
done
xdotool mousemove --window "$window" $((ax + 8)) $((ay + 6)) mouseup 1
sleep 0.5

"$xtool" shot "$window" "$out/off-centre.png" || fail "no screenshot"
"$xtool" play 7 a3 4 "drag screen/btn11 screen/area0" "$out/snapped.png" ||
  fail "no offscreen picture of the snapped copy"
# An unsnapped copy differs from the snapped one along its edges and its number.
"$xtool" compare "$out/off-centre.png" "$out/snapped.png" 48 0.0002 ||
  fail "the copy let go off the centre did not snap (see $out/off-centre.png and $out/snapped.png)"

close_launcher "$window"
echo "hand window test passed"
