#!/usr/bin/env bash
# Starts the program under Xvfb, chooses the example "Bílé světlo na mřížce" (white light on a
# grating of five), opens "Pohled na stínítko" from the menu "Nástroje" (its exposure "Jako oko"
# at start-up), puts the screen window beside the main window and saves a PNG of the screen.
# Usage: tools/screenshot-screen.sh BINARY OUTPUT.png
set -euo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
begin_picture_script "$1" "$2"
export XVFB_SCREEN="${XVFB_SCREEN:-1440x660x24}" # room for both windows side by side
start_xvfb
start_window_manager
start_main_window "$binary" LANG=cs_CZ.UTF-8
choose_in_tools_menu "$NASTROJE_ITEM_PRIKLADY" 7 # "Bílé světlo na mřížce", drawn at once
sleep 0.5
choose_in_tools_menu "$NASTROJE_ITEM_NASTROJESTINITKO"
wait_until "$WAIT_SECONDS" eval 'xdotool search --name "^Stínítko$" > /dev/null'
screen_window=$(xdotool search --name "^Stínítko$" | head -n 1)
xdotool windowmove "$WINDOW" 0 30 # below the title bar the desktop adds
xdotool windowmove "$screen_window" "$(scaled "$WINDOW_WIDTH")" 30
sleep 1
import -window root "$output"
echo "saved $output"
