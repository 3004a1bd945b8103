# Shared by the screenshot script and the window smoke test: a private X server, the program
# on Qt's xcb platform, its main window, and clicks in design coordinates of the client area.

# start_xvfb: starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  export DISPLAY=":$n"
  Xvfb "$DISPLAY" -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp > /dev/null 2>&1 &
  XVFB_PID=$!
  local _
  for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && return 0; sleep 0.1; done
  echo "Xvfb did not start" >&2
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
    sleep 0.1
  done
  [ -n "$WINDOW" ] || { echo "the main window did not appear" >&2; return 1; }
  sleep 0.5
  height=$(xdotool getwindowgeometry --shell "$WINDOW" | sed -n 's/^HEIGHT=//p')
  CLIENT_TOP=$((height - 537 * ${QT_SCALE_FACTOR:-1}))
}

# click_client X Y: a left click at design coordinates of the client area.
click_client() {
  local scale=${QT_SCALE_FACTOR:-1}
  xdotool mousemove --window "$WINDOW" $(($1 * scale)) $((CLIENT_TOP + $2 * scale)) click 1
}

stop_all() {
  kill "${PROGRAM_PID:-}" "${XVFB_PID:-}" 2> /dev/null || true
}
