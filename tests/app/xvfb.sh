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

# start_xvfb_in_out DIR: an Xvfb whose files go to DIR (emptied of an earlier run's first); the
# script's launcher ($app_pid), window manager ($wm_pid, where it starts one) and the Xvfb
# itself end when the script exits.
end_started() {
  local pid
  for pid in "${app_pid:-}" "${wm_pid:-}" "${xvfb_pid:-}"; do
    if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; fi
  done
}
start_xvfb_in_out() {
  mkdir -p "$1"
  rm -f "$1"/display "$1"/*.png "$1"/*.log
  xvfb_pid= wm_pid= app_pid=
  trap end_started EXIT
  start_xvfb "$1"
}
