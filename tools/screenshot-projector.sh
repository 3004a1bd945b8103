#!/usr/bin/env bash
# Starts the program under Xvfb, sets M = 5, draws, holds the curve with "Fixuj", draws
# M = 3 beside it, switches on the envelope and the order marks and then
# "Režim pro projektor" in the menu "Nástroje", and saves a PNG of the enlarged main window.
# Usage: tools/screenshot-projector.sh BINARY OUTPUT.png
set -euo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
begin_picture_script "$1" "$2"
# Room for the window at its projector size, which starts centred at its design size.
XVFB_SCREEN=1920x1600x24 start_xvfb
start_main_window "$binary" LANG=cs_CZ.UTF-8
for _ in 1 2 3; do # M from 2 to 5
  click_client "$SCROLLBAR2_RIGHT_ARROW_X" "$SCROLLBAR2_RIGHT_ARROW_Y"
done
click_client "$BUTTON1_X" "$BUTTON1_Y" # "Vykresli"
sleep 0.5
click_client "$CHECKBOX1_X" "$CHECKBOX1_Y" # "Fixuj"
for _ in 1 2; do # M from 5 to 3
  click_client "$SCROLLBAR2_LEFT_ARROW_X" "$SCROLLBAR2_LEFT_ARROW_Y"
done
click_client "$BUTTON1_X" "$BUTTON1_Y"
sleep 0.5
for item in "$NASTROJE_ITEM_NASTROJEOBALKA" "$NASTROJE_ITEM_NASTROJEMAXIMA" \
  "$NASTROJE_ITEM_NASTROJEPROJEKTOR"; do
  choose_in_tools_menu "$item"
done
sleep 0.5
import -window "$WINDOW" "$output"
echo "saved $output"
