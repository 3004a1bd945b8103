#!/usr/bin/env bash
# Starts the program under Xvfb, presses "Vykresli" and saves a PNG of the main window.
# Usage: tools/screenshot.sh BINARY OUTPUT.png [environment assignments for the program...]
# For a scaled screen: QT_SCALE_FACTOR=2 XVFB_SCREEN=2560x1600x24 tools/screenshot.sh ...
# The clicks go to the design geometry file next to BINARY, or to DESIGN_GEOMETRY.
set -euo pipefail
source "$(dirname "$0")/xvfb-lib.sh"
begin_picture_script "$1" "$2"
shift 2
start_xvfb
start_main_window "$binary" LANG=cs_CZ.UTF-8 "$@"
click_client "$BUTTON1_X" "$BUTTON1_Y" # "Vykresli"
sleep 0.7
import -window "$WINDOW" "$output"
echo "saved $output"
