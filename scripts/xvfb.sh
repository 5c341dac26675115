# Helpers for running the program on a private Xvfb display; sourced by scripts and tests.
# The caller sets up a trap that calls xvfb_stop.

# The tools that read or match window titles do it in a UTF-8 locale whatever the caller's, so
# that "Telefongebühren" in a pattern is the same bytes as in the title they read.
xdotool() { LC_ALL=C.UTF-8 command xdotool "$@"; }
xprop() { LC_ALL=C.UTF-8 command xprop "$@"; }
xwininfo() { LC_ALL=C.UTF-8 command xwininfo "$@"; }

# xvfb_start SCRATCH_DIR [WIDTHxHEIGHT]: starts Xvfb on a free display and exports DISPLAY.
xvfb_start() {
  local dir=$1 size=${2:-1024x768}
  : >"$dir/display"
  # -displayfd lets the server pick a free display and report it once it accepts clients.
  # -noreset: without it the server resets whenever its last client leaves (a probe such as
  # xdotool), and refuses the program that connects during the reset.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$dir/display" \
    >"$dir/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local i
  for ((i = 0; i < 100; i++)); do
    if [ -s "$dir/display" ]; then
      DISPLAY=":$(head -n1 "$dir/display")"
      export DISPLAY
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "Xvfb did not start within 10 s:" >&2
  cat "$dir/xvfb.log" >&2
  return 1
}

xvfb_stop() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}

# wait_for_window PID SECONDS [NAME]: prints the id of a visible top-level window of PID,
# optionally one whose title contains NAME; fails after SECONDS.
wait_for_window() {
  local pid=$1 seconds=$2 name=${3:-}
  local args=(search --sync --onlyvisible --pid "$pid") id
  [ -n "$name" ] && args+=(--all --name "$name")
  # The pipe's status would be head's: the failure is that no id came.
  id=$(timeout "$seconds" xdotool "${args[@]}" 2>/dev/null | head -n1)
  [ -n "$id" ] && echo "$id"
}

# stop_process PID: asks the process to end, then forces it after 5 s.
stop_process() {
  local pid=$1 i
  kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
