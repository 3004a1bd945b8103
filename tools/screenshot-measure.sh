#!/usr/bin/env bash
# Starts the program under Xvfb, sets M = 5, draws, switches on "Odečet u kurzoru",
# "Pravítko" and "Legenda s parametry" in the menu "Nástroje", drags the ruler's cursors to
# the zeroth and the first order's maxima, leaves the mouse there and saves a PNG of the main
# window.
# Usage: tools/screenshot-measure.sh BINARY OUTPUT.png
set -euo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
begin_picture_script "$1" "$2"
start_xvfb
start_main_window "$binary" LANG=cs_CZ.UTF-8
for _ in 1 2 3; do # M from 2 to 5
  click_client "$SCROLLBAR2_RIGHT_ARROW_X" "$SCROLLBAR2_RIGHT_ARROW_Y"
done
click_client "$BUTTON1_X" "$BUTTON1_Y" # "Vykresli"
sleep 0.5
for item in "$NASTROJE_ITEM_NASTROJEODECET" "$NASTROJE_ITEM_NASTROJEPRAVITKO" \
  "$NASTROJE_ITEM_NASTROJELEGENDA"; do
  choose_in_tools_menu "$item"
done
# drag_client FROM_X FROM_Y TO_X TO_Y: a left drag in client coordinates.
drag_client() {
  xdotool mousemove --window "$WINDOW" "$(scaled "$1")" $((CLIENT_TOP + $(scaled "$2")))
  sleep 0.3 # the press must come after the pointer has arrived
  xdotool mousedown 1
  sleep 0.3
  xdotool mousemove --window "$WINDOW" "$(scaled $((($1 + $3) / 2)))" $((CLIENT_TOP + $(scaled "$4")))
  sleep 0.3
  xdotool mousemove --window "$WINDOW" "$(scaled "$3")" $((CLIENT_TOP + $(scaled "$4")))
  sleep 0.3
  xdotool mouseup 1
  sleep 0.3
}
# The plot area spans -30 to 30 mm from client x 71 to 578: A stands at -10 mm (x 240), B at
# +10 mm (x 409), taken by their lines (at y 470); the zeroth order's maximum
# lies at x 325, the first order's (10,92 mm) at x 417.
drag_client 240 470 325 470
drag_client 409 470 417 300
xdotool mousemove --window "$WINDOW" "$(scaled 139)" $((CLIENT_TOP + $(scaled 300))) # order -2
sleep 0.3
xdotool mousemove --window "$WINDOW" "$(scaled 140)" $((CLIENT_TOP + $(scaled 300)))
sleep 0.5
import -window "$WINDOW" "$output"
echo "saved $output"
