#!/usr/bin/env bash
# The real program in a real X window: it starts, "Vykresli" draws a curve in the colour of
# the start-up wavelength, "Konec" ends it with status 0.
set -euo pipefail
binary="$1"
tools="$(dirname "$0")/../../tools"
if ! command -v Xvfb > /dev/null || ! command -v xdotool > /dev/null; then
  echo "SKIP: Xvfb or xdotool is not installed (make test installs them)"
  exit 77
fi
source "$tools/xvfb-lib.sh"
shot=$(mktemp --suffix=.png)
trap 'stop_all; rm -f "$shot"' EXIT
start_xvfb
start_main_window "$binary"
click_client 676 198 # "Vykresli"
sleep 0.7
import -window "$WINDOW" "$shot"

# Curve pixels: pure lime (546 nm) inside the chart's rectangle.
lime=$(convert "$shot" -crop "601x379+8+$((CLIENT_TOP + 150))" +repage \
  -fill black +opaque "#00FF00" -fill white -opaque "#00FF00" -format "%[fx:round(mean*w*h)]" info:)
echo "lime pixels in the chart: $lime"
[ "$lime" -gt 500 ] || { echo "no curve in the wavelength's colour" >&2; exit 1; }

click_client 676 238 # "Konec"
for _ in $(seq 50); do kill -0 "$PROGRAM_PID" 2> /dev/null || break; sleep 0.1; done
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=""
echo "exit status: $status"
[ "$status" -eq 0 ]
