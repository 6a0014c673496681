#!/usr/bin/env bash
# The launcher in a real window, under an Xvfb of its own: the window shows the same picture as
# an offscreen render of the tree, a click gets its response (the sound library loads once a
# sound is asked for, not before), and closing the window ends the program with status 0, which
# an event sent to the window once it is gone does not change.
# Usage: window_test.sh LAUNCHER XTOOL TREE OUT_DIR "CLIP CLIP..." EXPECTED_TRACE_LINE
set -euo pipefail
launcher=$1 xtool=$2 tree=$3 out=$4 clicks=$5 expect=$6

fail() { echo "FAIL: $*" >&2; [[ -f "$out/stderr.log" ]] && sed 's/^/  launcher: /' "$out/stderr.log" >&2; exit 1; }

source "$(dirname "$0")/xvfb.sh"
start_traced_launcher "$out"

"$xtool" shot "$window" "$out/window.png" || fail "no screenshot"
"$xtool" render "$tree" "$out/offscreen.png" || fail "no offscreen render"
"$xtool" compare "$out/window.png" "$out/offscreen.png" ||
  fail "the window does not show the stage (see $out/window.png and $out/offscreen.png)"

# The sound library and the many it brings load only once a sound is asked for.
mixer_loaded() { grep -q libSDL2_mixer "/proc/$app_pid/maps"; }
! mixer_loaded || fail "the sound library was loaded before a sound was asked for"

for name in $clicks; do
  pos=$("$xtool" locate "$tree" "$name") || fail "no clip $name to click"
  read -r x y <<<"$pos"
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.2
done

if [[ -n "$expect" ]]; then
  for _ in $(seq 50); do
    grep -qF -- "$expect" "$out/stderr.log" && break
    sleep 0.1
  done
  grep -qF -- "$expect" "$out/stderr.log" || fail "the click did not trace \"$expect\""
  if [[ $expect == *.mp3 ]]; then
    for _ in $(seq 50); do
      mixer_loaded && break
      sleep 0.1
    done
    mixer_loaded || fail "a sound was asked for and the sound library did not load"
  fi
else
  # Without the shell's classes nothing reacts to a click: the program must simply go on.
  kill -0 "$app_pid" 2>/dev/null || fail "the launcher ended after the click"
  "$xtool" shot "$window" "$out/after-click.png" || fail "no screenshot after the click"
  "$xtool" compare "$out/after-click.png" "$out/offscreen.png" || fail "the picture broke"
fi

close_launcher "$window"
# A wake-up that SDL sends to the window as it closes, when a sound ends then, must not end the
# program on its way out with an X error.
"$xtool" x11-errors || fail "the launcher's X error handler"
echo "window test passed"
