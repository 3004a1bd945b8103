# Shared by the screenshot script and the window smoke test: a private X server, the program
# on Qt's xcb platform, its main window, and clicks in design coordinates of the client area.

# start_xvfb: starts Xvfb on a display it picks itself and exports DISPLAY.
start_xvfb() {
  local number_file _
  number_file=$(mktemp)
  XVFB_LOG=$(mktemp)
  # -noreset: by default the server resets when its last client leaves, and a client that
  # connects during the reset (the program right after the readiness check) is refused.
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
    3> "$number_file" > "$XVFB_LOG" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$number_file")"
  rm -f "$number_file"
  for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not start:" >&2
  cat "$XVFB_LOG" >&2
  return 1
}

# start_window_manager: starts openbox on the display and waits until it manages windows.
start_window_manager() {
  local _ log
  log=$(mktemp)
  openbox --sm-disable > "$log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; then
      rm -f "$log"
      return 0
    fi
    sleep 0.1
  done
  echo "openbox did not start on $DISPLAY:" >&2
  cat "$log" >&2
  rm -f "$log"
  return 1
}

# start_program BINARY [env assignments...]: starts it in the background as PROGRAM_PID.
start_program() {
  local binary="$1"
  shift
  env QT_QPA_PLATFORM=xcb "$@" "$binary" &
  PROGRAM_PID=$!
}

# find_main_window: waits for the main window and sets WINDOW and CLIENT_TOP (the height of
# the menu bar: the client area is the window's bottom 537 design pixels).
find_main_window() {
  local _ height
  WINDOW=""
  for _ in $(seq 150); do
    WINDOW=$(xdotool search --name "^Pruhovka na " 2> /dev/null | head -n 1 || true)
    [ -n "$WINDOW" ] && break
    kill -0 "$PROGRAM_PID" 2> /dev/null || break # the program has ended
    sleep 0.1
  done
  if [ -z "$WINDOW" ]; then
    echo "the main window did not appear on $DISPLAY (X server running: $(kill -0 "$XVFB_PID" 2> /dev/null && echo yes || echo no))" >&2
    cat "$XVFB_LOG" >&2
    return 1
  fi
  sleep 0.5
  height=$(xdotool getwindowgeometry --shell "$WINDOW" | sed -n 's/^HEIGHT=//p')
  CLIENT_TOP=$((height - 537 * ${QT_SCALE_FACTOR:-1}))
}

# start_main_window BINARY [env assignments...]: starts the program and waits for its window.
# A program that ends before showing it is started once more: its connection to a freshly
# started X server has been seen to fail now and then.
start_main_window() {
  start_program "$@"
  find_main_window && return 0
  kill -0 "$PROGRAM_PID" 2> /dev/null && return 1
  echo "the program ended before its window appeared; starting it once more" >&2
  sleep 1
  start_program "$@"
  find_main_window
}

# click_client X Y: a left click at design coordinates of the client area.
click_client() {
  local scale=${QT_SCALE_FACTOR:-1}
  xdotool mousemove --window "$WINDOW" $(($1 * scale)) $((CLIENT_TOP + $2 * scale)) click 1
}

# expect_clean_exit: waits for the program to end and fails unless its status is 0.
expect_clean_exit() {
  local _ status=0
  for _ in $(seq 50); do kill -0 "$PROGRAM_PID" 2> /dev/null || break; sleep 0.1; done
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=""
  echo "exit status: $status"
  [ "$status" -eq 0 ]
}

stop_all() {
  local _
  kill "${PROGRAM_PID:-}" "${WM_PID:-}" "${XVFB_PID:-}" 2> /dev/null || true
  # The next test's X server must not meet this one on its way out.
  for _ in $(seq 50); do
    kill -0 "${XVFB_PID:-}" 2> /dev/null || break
    sleep 0.1
  done
  rm -f "${XVFB_LOG:-}"
}
