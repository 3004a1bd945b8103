#!/usr/bin/env bash
# Starts the program under Xvfb and saves a PNG of the main window with a light source of
# "Nástroje" > "Zdroj světla":
#   white:  white light on a grating of five with the fringe strips (orders fanned into colours)
#   sodium: the sodium doublet near the first order resolved by 1 000 apertures
# Usage: tools/screenshot-sources.sh BINARY OUTPUT.png white|sodium
set -euo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
begin_picture_script "$1" "$2"
scene="$3"
start_xvfb
start_main_window "$binary" LANG=cs_CZ.UTF-8

# replace_field_text TEXT: the focused field's text replaced by TEXT.
replace_field_text() {
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
}

case "$scene" in
  white)
    for _ in 1 2 3; do # M from 2 to 5
      click_client "$SCROLLBAR2_RIGHT_ARROW_X" "$SCROLLBAR2_RIGHT_ARROW_Y"
    done
    choose_in_tools_menu "$NASTROJE_ITEM_ZDROJSVETLA" 8 # "Bílé světlo (žárovka)"
    choose_in_tools_menu "$NASTROJE_ITEM_NASTROJEPROUZKY" # "Proužky na stínítku"
    ;;
  sodium)
    click_client "$SCROLLBAR2_RIGHT_ARROW_X" "$SCROLLBAR2_RIGHT_ARROW_Y"
    xdotool key End # M = 1000, the slider's end
    click_client "$EDIT3_X" "$EDIT3_Y"
    replace_field_text 9999
    xdotool key shift+Tab
    replace_field_text "11,84"
    xdotool key shift+Tab
    replace_field_text "11,75"
    choose_in_tools_menu "$NASTROJE_ITEM_ZDROJSVETLA" 5 # "Sodíková výbojka (589,0 a 589,6 nm)"
    ;;
  *)
    echo "unknown scene $scene: white or sodium" >&2
    exit 2
    ;;
esac
click_client "$BUTTON1_X" "$BUTTON1_Y" # "Vykresli"
sleep 0.7
import -window "$WINDOW" "$output"
echo "saved $output"
