#!/usr/bin/env bash
# Starts the program under Xvfb, sets M = 5, draws, switches on the fringe strips, the
# envelope and the order marks in the menu "Nástroje", and saves a PNG of the main window.
# Usage: tools/screenshot-tools.sh BINARY OUTPUT.png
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
# The first three items of "Nástroje", each chosen from the opened menu with the keyboard.
for item in "$NASTROJE_ITEM_NASTROJEPROUZKY" "$NASTROJE_ITEM_NASTROJEOBALKA" \
  "$NASTROJE_ITEM_NASTROJEMAXIMA"; do
  choose_in_tools_menu "$item"
done
import -window "$WINDOW" "$output"
echo "saved $output"
