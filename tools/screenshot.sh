#!/usr/bin/env bash
# Starts the program under Xvfb, presses "Vykresli" and saves a PNG of the main window.
# Usage: tools/screenshot.sh BINARY OUTPUT.png [extra environment assignments...]
set -euo pipefail
binary="$1"
output="$2"
shift 2
display=":$((90 + RANDOM % 9))"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill "$program" "$xvfb" 2> /dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done

env QT_QPA_PLATFORM=xcb LANG=cs_CZ.UTF-8 "$@" "$binary" &
program=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "^Pruhovka na " 2> /dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 0.5

# "Vykresli" lies in the right-hand column, 616 + 8 + 52 px across and 174 + 8 + 16 px down
# the client area, which ends at the bottom of the window (537 px high) below the menu bar.
scale="${QT_SCALE_FACTOR:-1}"
height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
top=$((height - 537 * scale))
xdotool mousemove --window "$window" $((676 * scale)) $((top + 198 * scale)) click 1
sleep 0.7
import -window "$window" "$output"
echo "saved $output"
