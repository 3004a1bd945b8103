#!/usr/bin/env bash
# Starts the program under Xvfb, sets two apertures 5 mm apart and 1 mm wide 0,1 m in front of
# the screen (D at its least, d and p at their most), a range of -8 to 8 mm, draws, switches on
# "Blízké pole (Fresnel)" and "Údaje o obrazci" in the menu "Nástroje", waits for the near
# field and saves a PNG of the main window: the far-field curve against the two shadows.
# Usage: tools/screenshot-nearfield.sh BINARY OUTPUT.png
set -euo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
begin_picture_script "$1" "$2"
start_xvfb
start_main_window "$binary" LANG=cs_CZ.UTF-8
# slider_to ARROW_X ARROW_Y KEY: focuses a slider by its arrow and sends it Home or End.
slider_to() {
  click_client "$1" "$2"
  xdotool key "$3"
  sleep 0.2
}
slider_to "$SCROLLBAR1_LEFT_ARROW_X" "$SCROLLBAR1_LEFT_ARROW_Y" Home # D = 0,1 m
slider_to "$SCROLLBAR3_RIGHT_ARROW_X" "$SCROLLBAR3_RIGHT_ARROW_Y" End # d = 5 mm
slider_to "$SCROLLBAR5_RIGHT_ARROW_X" "$SCROLLBAR5_RIGHT_ARROW_Y" End # p = 1 mm
# type_into X Y TEXT: replaces a field's text.
type_into() {
  click_client "$1" "$2"
  xdotool key ctrl+a
  xdotool type -- "$3"
}
type_into "$EDIT1_X" "$EDIT1_Y" "-8"
type_into "$EDIT2_X" "$EDIT2_Y" "8"
click_client "$BUTTON1_X" "$BUTTON1_Y" # "Vykresli"
sleep 0.5
choose_in_tools_menu "$NASTROJE_ITEM_NASTROJEBLIZKEPOLE"
choose_in_tools_menu "$NASTROJE_ITEM_NASTROJEUDAJE"
sleep 2 # the near field computes off the window's thread
import -window "$WINDOW" "$output"
echo "saved $output"
