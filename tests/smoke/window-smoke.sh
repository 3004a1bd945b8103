#!/usr/bin/env bash
# The real program in a real X window: it starts, "Vykresli" draws a curve in the colour of
# the start-up wavelength, "Konec" ends it with status 0. Without a display, or on one of
# 8-bit colour, it prints one clear line and ends with status 1.
# Usage: window-smoke.sh BINARY DESIGN_GEOMETRY_FILE
set -euo pipefail
binary="$1"
tools="$(dirname "$0")/../../tools"
source "$tools/xvfb-lib.sh"
load_design_geometry "${2:?the design geometry file is the second argument}"
[ -n "$START_CURVE_COLOUR" ] || { echo "the start-up wavelength has no colour of its own" >&2; exit 1; }

# expect_no_display DESCRIPTION [env assignments...]: the program, started without a usable
# display, writes exactly the one line to stderr, nothing to stdout, and ends with status 1.
expect_no_display() {
  expect_refusal "$1" "pruhovka: cannot open the display; start it from a desktop session or set DISPLAY" \
    -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${@:2}"
}

# expect_refusal DESCRIPTION LINE [env arguments...]: the program writes exactly LINE to
# stderr, nothing to stdout, and ends with status 1.
expect_refusal() {
  local what="$1" expected="$2" out err status=0
  shift 2
  out=$(mktemp)
  err=$(mktemp)
  timeout "$WAIT_SECONDS" env "$@" "$binary" > "$out" 2> "$err" < /dev/null || status=$?
  if [ "$status" -ne 1 ] || [ -s "$out" ] || [ "$(cat "$err")" != "$expected" ]; then
    echo "$what: status $status, stdout and stderr:" >&2
    cat "$out" "$err" >&2
    rm -f "$out" "$err"
    exit 1
  fi
  rm -f "$out" "$err"
  echo "$what: one line, status 1"
}
dead=99
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
expect_no_display "no DISPLAY, xcb" QT_QPA_PLATFORM=xcb
expect_no_display "no DISPLAY, Qt's default platform"
expect_no_display "a dead display :$dead" QT_QPA_PLATFORM=xcb DISPLAY=":$dead"
if ! command -v Xvfb > /dev/null || ! command -v xdotool > /dev/null; then
  echo "SKIP: Xvfb or xdotool is not installed (make test installs them)"
  exit 77
fi
shot=$(mktemp --suffix=.png)
trap 'stop_all; rm -f "$shot"' EXIT
XVFB_SCREEN=1024x768x8 start_xvfb
expect_refusal "an 8-bit display" \
  "pruhovka: the display has 8-bit colour; start it on a display of 16 bits or more" \
  QT_QPA_PLATFORM=xcb DISPLAY="$DISPLAY"
stop_all
start_xvfb
start_main_window "$binary"
click_client "$BUTTON1_X" "$BUTTON1_Y" # "Vykresli"
sleep 0.7
import -window "$WINDOW" "$shot"

# Curve pixels: the start-up wavelength's colour inside the chart's rectangle.
colour="$START_CURVE_COLOUR"
curve=$(convert "$shot" -crop "${CHART_WIDTH}x$CHART_HEIGHT+$CHART_X+$((CLIENT_TOP + CHART_Y))" \
  +repage -fill black +opaque "$colour" -fill white -opaque "$colour" \
  -format "%[fx:round(mean*w*h)]" info:)
echo "pixels of $colour in the chart: $curve"
[ "$curve" -gt 500 ] || { echo "no curve in the wavelength's colour" >&2; exit 1; }

click_client "$BUTTON4_X" "$BUTTON4_Y" # "Konec"
expect_clean_exit
