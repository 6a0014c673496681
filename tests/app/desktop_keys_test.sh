#!/usr/bin/env bash
# The launcher in a real window under a window manager (openbox on an Xvfb of its own): keys
# that a child presses at random change nothing, F11 switches to full screen and back,
# minimised the program rests (its main thread wakes no more, it takes no CPU) and goes on when
# restored, and Ctrl+Q quits with status 0. Started in full screen, the window shows its first
# frame full screen, and F11 takes it to a window and back, and to a window again.
# Usage: desktop_keys_test.sh LAUNCHER XTOOL TREE OUT_DIR
set -euo pipefail
launcher=$1 xtool=$2 tree=$3 out=$4

fail() { echo "FAIL: $*" >&2; [[ -f "$out/stderr.log" ]] && sed 's/^/  launcher: /' "$out/stderr.log" >&2; exit 1; }

source "$(dirname "$0")/xvfb.sh"
start_xvfb_in "$out" || fail "no X server"
HOME=$out openbox --sm-disable >"$out/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
  xdotool get_desktop >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool get_desktop >/dev/null 2>&1 || fail "the window manager did not start: $(cat "$out/openbox.log")"

"$launcher" --windowed --assets "$tree" 2>"$out/stderr.log" &
app_pid=$!
window=$("$xtool" find "$app_pid" 15000) || fail "no window showed a frame"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.3
size() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
windowed_size=$(size)
"$xtool" shot "$window" "$out/before-keys.png" || fail "no screenshot"

# Single keys, as a child presses them: none quits, leaves the picker's opening panel or
# changes the picture.
for key in Escape q space Return BackSpace Tab Delete a 1 F1 F10 F12 Up Left; do
  xdotool key "$key"
done
sleep 0.5
kill -0 "$app_pid" 2>/dev/null || fail "a single key ended the program"
"$xtool" shot "$window" "$out/after-keys.png" || fail "no screenshot after the keys"
"$xtool" compare "$out/after-keys.png" "$out/before-keys.png" ||
  fail "single keys changed the picture (see $out/after-keys.png)"

# F11: full screen, the whole of the 1920x1080 screen, and back to the window.
wait_for_size() {
  for _ in $(seq 50); do
    [[ "$(size)" == "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}
xdotool key F11
wait_for_size 1920x1080 || fail "F11 did not switch to full screen: the window is $(size)"
xdotool key F11
wait_for_size "$windowed_size" || fail "F11 did not go back to the window: it is $(size)"

# Minimised: the main thread sleeps until the restore, and the process takes no CPU.
wakeups() {
  awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$app_pid/task/$app_pid/status"
}
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
awake_w0=$(wakeups)
sleep 1
awake_w1=$(wakeups)
xdotool windowminimize --sync "$window"
sleep 0.5
w0=$(wakeups) c0=$(cpu_ticks)
sleep 1
w1=$(wakeups) c1=$(cpu_ticks)
echo "main thread wakeups in 1 s: $((awake_w1 - awake_w0)) in a window, $((w1 - w0)) minimised;" \
  "CPU ticks minimised: $((c1 - c0))"
(( awake_w1 - awake_w0 >= 10 )) || fail "in a window the frame clock woke only $((awake_w1 - awake_w0)) times in 1 s"
(( w1 - w0 <= 2 )) || fail "minimised, the main thread woke $((w1 - w0)) times in 1 s"
(( c1 - c0 <= 2 )) || fail "minimised, the program took $((c1 - c0)) CPU ticks in 1 s"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap --sync "$window"
sleep 0.5
w0=$(wakeups)
sleep 1
w1=$(wakeups)
(( w1 - w0 >= 10 )) || fail "restored, the frame clock woke only $((w1 - w0)) times in 1 s"
"$xtool" shot "$window" "$out/restored.png" || fail "no screenshot after the restore"
"$xtool" compare "$out/restored.png" "$out/before-keys.png" ||
  fail "restored, the window does not show where it was (see $out/restored.png)"

xdotool key ctrl+q
status=0
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "Ctrl+Q did not quit"
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || fail "after Ctrl+Q the launcher exited with status $status"
# Started as a child's desktop starts it: full screen from the first frame, which the window
# manager was asked for before the window was mapped; F11 leaves it, and the next two go in and
# out again.
"$launcher" --assets "$tree" 2>"$out/stderr.log" &
app_pid=$!
window=$("$xtool" find "$app_pid" 15000) || fail "started in full screen, no window showed a frame"
[[ "$(size)" == 1920x1080 ]] || fail "started in full screen, the first frame showed in $(size)"
"$xtool" shot "$window" "$out/full-screen.png" || fail "no screenshot in full screen"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
for expected in "$windowed_size" 1920x1080 "$windowed_size"; do
  xdotool key F11
  wait_for_size "$expected" || fail "F11 in a window started full screen gave $(size), not $expected"
  sleep 0.2
done
xdotool key ctrl+q
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "Ctrl+Q did not quit the window started in full screen"
status=0
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || fail "started in full screen, the launcher exited with status $status"
echo "desktop keys and minimise test passed"
