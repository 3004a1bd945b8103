#!/usr/bin/env bash
# Starts the program under Xvfb, sets M = 5, draws, opens "Pohled na stínítko" from the menu
# "Nástroje", puts the screen window beside the main window and saves a PNG of the screen.
# Usage: tools/screenshot-screen.sh BINARY OUTPUT.png
set -euo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
binary="$1"
load_design_geometry "$(design_geometry_of "$binary")"
output="$2"
export XVFB_SCREEN="${XVFB_SCREEN:-1440x660x24}" # room for both windows side by side
trap stop_all EXIT
start_xvfb
start_window_manager
start_main_window "$binary" LANG=cs_CZ.UTF-8
for _ in 1 2 3; do # M from 2 to 5
  click_client "$SCROLLBAR2_RIGHT_ARROW_X" "$SCROLLBAR2_RIGHT_ARROW_Y"
done
click_client "$BUTTON1_X" "$BUTTON1_Y" # "Vykresli"
sleep 0.5
# "Pohled na stínítko" follows the eight check items, "Zdroj světla" and "Příklady".
click_window "$NASTROJE_X" "$NASTROJE_Y"
sleep 0.4
for _ in $(seq 11); do xdotool key Down; done
xdotool key Return
wait_until "$WAIT_SECONDS" eval 'xdotool search --name "^Stínítko$" > /dev/null'
screen_window=$(xdotool search --name "^Stínítko$" | head -n 1)
xdotool windowmove "$WINDOW" 0 30 # below the title bar the desktop adds
xdotool windowmove "$screen_window" "$(scaled "$WINDOW_WIDTH")" 30
sleep 1
import -window root "$output"
echo "saved $output"
