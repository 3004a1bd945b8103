# Shared by the screenshot script and the window smoke tests: a private X server, the program
# on Qt's xcb platform, its main window, and clicks in design coordinates. The coordinates
# come from the design geometry file that the build writes next to the program
# (design-geometry.sh, by pruhovka_design_geometry).

# The X tools match window titles as text of the locale: with none set (the C locale) a
# Czech title never matches. C.UTF-8 is on every Debian system; Qt itself switches to it
# from the C locale, so the program sees the same either way.
case "$(locale charmap 2> /dev/null)" in
  UTF-8) ;;
  *) export LC_ALL=C.UTF-8 ;;
esac

# shellcheck source=wait-lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait-lib.sh"
WAIT_SECONDS=${WAIT_SECONDS:-30}

# load_design_geometry FILE: reads the window's design geometry, or fails saying what is missing.
load_design_geometry() {
  if [ ! -r "$1" ]; then
    echo "the design geometry file $1 is missing: build the program (cmake --build BUILD)," \
      "which writes it next to it" >&2
    return 1
  fi
  # shellcheck source=/dev/null
  source "$1"
}

# design_geometry_of BINARY: the design geometry file that belongs to the program.
design_geometry_of() {
  echo "${DESIGN_GEOMETRY:-$(dirname "$1")/design-geometry.sh}"
}

# begin_picture_script BINARY OUTPUT: the start of a script that shows the program and saves
# a picture: sets binary and output, reads the design geometry, and stops all it starts on exit.
begin_picture_script() {
  binary="$1"
  output="$2"
  load_design_geometry "$(design_geometry_of "$binary")"
  trap stop_all EXIT
}

# scaled N: N logical pixels in the program's device pixels, rounded to the nearest.
scaled() {
  awk -v n="$1" -v s="${PROGRAM_SCALE:-1}" 'BEGIN { printf "%d", n * s + 0.5 }'
}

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
  wait_until "$WAIT_SECONDS" test -s "$number_file" || true
  export DISPLAY=":$(head -n 1 "$number_file")"
  rm -f "$number_file"
  wait_until "$WAIT_SECONDS" eval 'xdpyinfo > /dev/null 2>&1' && return 0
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
  if wait_until "$WAIT_SECONDS" eval "xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'"; then
    rm -f "$log"
    return 0
  fi
  echo "openbox did not start on $DISPLAY:" >&2
  cat "$log" >&2
  rm -f "$log"
  return 1
}

# start_program BINARY [env assignments...]: starts it in the background as PROGRAM_PID, and
# sets PROGRAM_SCALE to the QT_SCALE_FACTOR it runs with.
start_program() {
  local binary="$1" assignment
  shift
  PROGRAM_SCALE=${QT_SCALE_FACTOR:-1}
  for assignment in "$@"; do
    case "$assignment" in QT_SCALE_FACTOR=*) PROGRAM_SCALE=${assignment#*=} ;; esac
  done
  env QT_QPA_PLATFORM=xcb "$@" "$binary" &
  PROGRAM_PID=$!
}

# find_main_window: waits for the main window and sets WINDOW and CLIENT_TOP (the height of
# the menu bar in device pixels: the client area is the window's bottom CLIENT_HEIGHT design
# pixels). Fails when the window is not as wide as the design geometry says.
find_main_window() {
  local geometry width height expected
  WINDOW=""
  found_main_window() {
    WINDOW=$(xdotool search --name "^Pruhovka na " 2> /dev/null | head -n 1 || true)
    [ -n "$WINDOW" ] || ! kill -0 "$PROGRAM_PID" 2> /dev/null # found, or the program has ended
  }
  wait_until "$WAIT_SECONDS" found_main_window || true
  if [ -z "$WINDOW" ]; then
    echo "the main window did not appear on $DISPLAY (X server running: $(kill -0 "$XVFB_PID" 2> /dev/null && echo yes || echo no))" >&2
    cat "$XVFB_LOG" >&2
    return 1
  fi
  sleep 0.5
  geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
  width=$(sed -n 's/^WIDTH=//p' <<< "$geometry")
  height=$(sed -n 's/^HEIGHT=//p' <<< "$geometry")
  CLIENT_TOP=$((height - $(scaled "$CLIENT_HEIGHT")))
  expected=$(scaled "$WINDOW_WIDTH")
  # Qt may round a fractional scale either way.
  if [ "$width" -lt $((expected - 1)) ] || [ "$width" -gt $((expected + 1)) ]; then
    echo "the main window is ${width}x$height device pixels, but the design geometry says" \
      "${WINDOW_WIDTH}x$WINDOW_HEIGHT at scale $PROGRAM_SCALE: the clicks would miss" >&2
    return 1
  fi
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
  xdotool mousemove --window "$WINDOW" "$(scaled "$1")" $((CLIENT_TOP + $(scaled "$2"))) click 1
}

# click_window X Y: a left click at design coordinates of the window, menu bar included.
click_window() {
  xdotool mousemove --window "$WINDOW" "$(scaled "$1")" "$(scaled "$2")" click 1
}
# choose_in_tools_menu ITEM [SUBITEM]: the ITEM-th entry of "Nástroje" (1 the first), or the
# SUBITEM-th entry of the submenu that it opens, chosen from the opened menu with the keyboard.
choose_in_tools_menu() {
  click_window "$NASTROJE_X" "$NASTROJE_Y"
  sleep 0.4
  for _ in $(seq "$1"); do xdotool key Down; done
  if [ $# -gt 1 ]; then
    xdotool key Right # opens the submenu on its first entry
    sleep 0.3
    for _ in $(seq $(($2 - 1))); do xdotool key Down; done
  fi
  xdotool key Return
  sleep 0.4
}

# expect_clean_exit: waits for the program to end and fails unless its status is 0.
expect_clean_exit() {
  local status=0
  wait_until "$WAIT_SECONDS" eval '! kill -0 "$PROGRAM_PID" 2> /dev/null' || true
  wait "$PROGRAM_PID" || status=$?
  PROGRAM_PID=""
  echo "exit status: $status"
  [ "$status" -eq 0 ]
}

stop_all() {
  kill "${PROGRAM_PID:-}" "${WM_PID:-}" "${XVFB_PID:-}" 2> /dev/null || true
  # The next test's X server must not meet this one on its way out.
  wait_until 10 eval '! kill -0 "${XVFB_PID:-}" 2> /dev/null' || true
  rm -f "${XVFB_LOG:-}"
}
