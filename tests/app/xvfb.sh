# Sourced by the scripts that need an X server of their own.

# start_xvfb DIR: starts an Xvfb on a free display, sets xvfb_pid and exports DISPLAY; Xvfb writes
# the display's number to DIR/display once it accepts connections.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$1/display" ]] && break
    sleep 0.1
  done
  [[ -s "$1/display" ]] || { echo "Xvfb did not start: $(cat "$1/xvfb.log")" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$1/display")"
}

# start_xvfb_with_scratch: a scratch folder $work and an Xvfb, both gone when the script exits
# (after before_cleanup, when the script defines it).
cleanup_xvfb_and_scratch() {
  if declare -F before_cleanup >/dev/null; then before_cleanup || true; fi
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
start_xvfb_with_scratch() {
  work=$(mktemp -d)
  xvfb_pid=
  trap cleanup_xvfb_and_scratch EXIT
  start_xvfb "$work"
}

# start_xvfb_in DIR: DIR emptied of an earlier run's pictures and logs, an Xvfb on it, and a trap
# that ends the launcher (app_pid, once the script sets it) and the Xvfb when the script exits.
end_launcher_and_xvfb() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
}
start_xvfb_in() {
  mkdir -p "$1"
  rm -f "$1"/display "$1"/*.png "$1"/*.log
  xvfb_pid= app_pid=
  trap end_launcher_and_xvfb EXIT
  start_xvfb "$1"
}

# close_launcher WINDOW: asks the window to close ($xtool), as a window manager does, and waits
# for the launcher (app_pid) to end; `fail`s unless it ends with status 0.
close_launcher() {
  "$xtool" close "$1" || fail "cannot ask the window to close"
  local status=0
  for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  wait "$app_pid" || status=$?
  app_pid=
  [[ $status -eq 0 ]] || fail "the launcher exited with status $status after the window was closed"
}

# start_traced_launcher DIR: start_xvfb_in DIR, then the launcher ($launcher on $tree, windowed,
# with --trace, its standard error in DIR/stderr.log) until its window (window) shows a frame,
# and a few ticks more, so that the picture has settled.
start_traced_launcher() {
  start_xvfb_in "$1" || fail "no X server"
  "$launcher" --windowed --trace --assets "$tree" 2>"$1/stderr.log" &
  app_pid=$!
  window=$("$xtool" find "$app_pid" 15000) || fail "no window showed a frame"
  sleep 0.3
}
