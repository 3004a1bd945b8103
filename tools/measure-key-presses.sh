#!/usr/bin/env bash
# The real program as a user drives it: under Xvfb on Qt's xcb platform, "Kroků:" 9999,
# "Auto" on, the wavelength slider held with the arrow keys (a press every 30 ms, 100 to the
# right and 100 back, five times). Prints the program's CPU time per key press and its
# resident memory before and after the presses.
# Usage: tools/measure-key-presses.sh BINARY [ROUNDS]; SHOT=file.png saves the window at the end.
# The clicks go to the design geometry file next to BINARY, or to DESIGN_GEOMETRY.
set -euo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
binary="$1"
load_design_geometry "$(design_geometry_of "$binary")"
rounds="${2:-5}"
trap stop_all EXIT
start_xvfb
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
hold() { xdotool key --delay 30 $(printf "$1 %.0s" $(seq 100)); }

rss_before=$(rss_kib)
ticks_before=$(cpu_ticks)
for _ in $(seq "$rounds"); do
  hold Right
  hold Left
done
# The presses queued up are all handled once the program's CPU time stops growing.
ticks_after=$(cpu_ticks)
while sleep 0.5 && [ "$(cpu_ticks)" != "$ticks_after" ]; do ticks_after=$(cpu_ticks); done
rss_after=$(rss_kib)
presses=$((rounds * 200))
hz=$(getconf CLK_TCK)
echo "key presses: $presses"
awk -v t=$((ticks_after - ticks_before)) -v hz="$hz" -v n=$presses \
  'BEGIN { printf "CPU per key press: %.2f ms\n", t * 1000 / hz / n }'
echo "resident memory: $rss_before KiB before, $rss_after KiB after"
[ -z "${SHOT:-}" ] || import -window "$WINDOW" "$SHOT"
