#!/usr/bin/env bash
# The real program as a user drives it: under Xvfb (a 1920 x 1080 screen) on Qt's xcb platform,
# "Kroků:" 9999, "Auto" on, the wavelength slider held with the arrow keys (a press every
# 30 ms, 100 to the right and 100 back, ROUNDS times), first at the window's design size, then
# with the window filling the screen. For each size it prints the program's CPU time per key
# press, the time from a press to the chart's frame reaching the X server (XDamage, by
# tools/key-frame-latency.c), the chart's frames per press, the same frames per press at a key
# every 8 ms, and the resident memory before and after the presses.
# Usage: tools/measure-key-presses.sh BINARY [ROUNDS]; SHOT=file.png saves the window at the end.
# The clicks go to the design geometry file next to BINARY, or to DESIGN_GEOMETRY.
set -euo pipefail
tools="$(dirname "$0")"
source "$tools/xvfb-lib.sh"
binary="$1"
load_design_geometry "$(design_geometry_of "$binary")"
rounds="${2:-5}"
helper_dir=$(mktemp -d)
trap 'stop_all; rm -rf "$helper_dir"' EXIT
latency="$helper_dir/key-frame-latency"
cc -O2 -o "$latency" "$tools/key-frame-latency.c" -lXdamage -lXtst -lX11
XVFB_SCREEN=1920x1080x24 start_xvfb
start_main_window "$binary"

click_client "$EDIT3_X" "$EDIT3_Y" # "Kroků:"
xdotool key ctrl+a
xdotool type --delay 20 9999
click_client "$BUTTON1_X" "$BUTTON1_Y" # "Vykresli"
# The wavelength slider's left arrow: one step, and the focus.
click_client "$SCROLLBAR4_LEFT_ARROW_X" "$SCROLLBAR4_LEFT_ARROW_Y"
sleep 1

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$PROGRAM_PID/stat"; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$PROGRAM_PID/status"; }
# The presses queued up are all handled once the program's CPU time stops growing.
wait_until_idle() {
  local ticks
  ticks=$(cpu_ticks)
  while sleep 0.5 && [ "$(cpu_ticks)" != "$ticks" ]; do ticks=$(cpu_ticks); done
  echo "$ticks"
}

# measure SIZE: the presses at the window's present size.
measure() {
  local rss_before ticks_before ticks_after presses hz
  echo "== $1: $(xdotool getwindowgeometry "$WINDOW" | sed -n 's/^ *Geometry: //p') pixels"
  rss_before=$(rss_kib)
  ticks_before=$(wait_until_idle)
  "$latency" "$WINDOW" 30 "$rounds" Right Left
  ticks_after=$(wait_until_idle)
  presses=$((rounds * 200))
  hz=$(getconf CLK_TCK)
  awk -v t=$((ticks_after - ticks_before)) -v hz="$hz" -v n=$presses \
    'BEGIN { printf "CPU per key press: %.2f ms (%d presses)\n", t * 1000 / hz / n, n }'
  echo "resident memory: $rss_before KiB before, $(rss_kib) KiB after"
  echo "-- a key every 8 ms:"
  "$latency" "$WINDOW" 8 1 Right Left | sed -n 's/^chart frames/chart frames/p'
  wait_until_idle > /dev/null
}

measure "design size"
xdotool windowmove "$WINDOW" 0 0 windowsize "$WINDOW" 1920 1080
sleep 1
measure "filling the 1920 x 1080 screen"
[ -z "${SHOT:-}" ] || import -window "$WINDOW" "$SHOT"
