#!/usr/bin/env bash
# The real program on a small scaled screen with a window manager: 1366x768 at scale 1.5.
# The main, help and About windows each start with the whole frame, title bar included, on
# the screen, centred where they fit. A minimised About window comes back when the blocked
# main window is clicked, "Auto" at the bottom of the scrolled right-hand column takes a click,
# and the program then ends normally.
# Usage: screen-fit-smoke.sh BINARY DESIGN_GEOMETRY_FILE
set -euo pipefail
binary="$1"
tools="$(dirname "$0")/../../tools"
source "$tools/xvfb-lib.sh"
load_design_geometry "${2:?the design geometry file is the second argument}"
for tool in Xvfb xdotool openbox xprop xwininfo; do
  if ! command -v "$tool" > /dev/null; then
    echo "SKIP: $tool is not installed (make test installs it)"
    exit 77
  fi
done
trap stop_all EXIT
screen_width=1366
screen_height=768
XVFB_SCREEN="${screen_width}x${screen_height}x24" start_xvfb
start_window_manager
start_main_window "$binary" QT_SCALE_FACTOR=1.5

# map_state WINDOW: IsViewable, IsUnMapped or IsUnviewable.
map_state() { xwininfo -id "$1" 2> /dev/null | sed -n 's/.*Map State: //p'; }

# frame_of WINDOW: prints "left top right bottom" of its frame in screen pixels.
frame_of() {
  local info x y width height left right top bottom
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")
  width=$(sed -n 's/^ *Width: *//p' <<< "$info")
  height=$(sed -n 's/^ *Height: *//p' <<< "$info")
  read -r left right top bottom <<< "$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ',')"
  [ -n "$bottom" ] || { echo "$1 has no frame" >&2; exit 1; }
  echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}

# check_frame NAME WINDOW: the frame lies on the screen, and is centred along each side
# where it is smaller than the screen.
check_frame() {
  local left top right bottom
  read -r left top right bottom <<< "$(frame_of "$2")"
  echo "$1 frame: $left,$top to $right,$bottom"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le $screen_width ] &&
    [ "$bottom" -le $screen_height ] || { echo "$1: frame off the screen" >&2; exit 1; }
  if [ $((right - left)) -lt $screen_width ]; then
    [ $(((screen_width - right) - left)) -ge -2 ] && [ $(((screen_width - right) - left)) -le 2 ] ||
      { echo "$1: not centred across" >&2; exit 1; }
  fi
  if [ $((bottom - top)) -lt $screen_height ]; then
    [ $(((screen_height - bottom) - top)) -ge -2 ] && [ $(((screen_height - bottom) - top)) -le 2 ] ||
      { echo "$1: not centred down" >&2; exit 1; }
  fi
}

# wait_for_window TITLE: prints the id of the visible window with that exact title.
wait_for_window() {
  local id=""
  visible_window() { id=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1 || true); [ -n "$id" ]; }
  if wait_until "$WAIT_SECONDS" visible_window "$1"; then
    sleep 0.5 # the desktop frames and places it
    echo "$id"
    return 0
  fi
  echo "no window \"$1\"" >&2
  return 1
}

check_frame "main window" "$WINDOW"

click_window "$NPOVDA1_X" "$NPOVDA1_Y" # the menu item "Nápověda"
help=$(wait_for_window "Nápověda")
check_frame "help window" "$help"
xdotool windowactivate --sync "$WINDOW"

click_window "$OPROGRAMU1_X" "$OPROGRAMU1_Y" # the menu item "O programu "
about=$(wait_for_window "Program")
check_frame "About window" "$about"

# The desktop may hand the focus to the blocked main window at once, which already brings
# the About window back; the click must do so in any case.
xdotool windowminimize --sync "$about"
click_window $((WINDOW_WIDTH / 2)) $((WINDOW_HEIGHT / 2)) # into the blocked main window
viewable() { [ "$(map_state "$1")" = IsViewable ]; }
wait_until "$WAIT_SECONDS" viewable "$about" || true
echo "About window after the click: $(map_state "$about")"
[ "$(map_state "$about")" = IsViewable ] || { echo "the About window stayed minimised" >&2; exit 1; }

xdotool windowactivate --sync "$about" key alt+F4
wait_until "$WAIT_SECONDS" eval '! viewable "$about"' || true

# The window is lower than the design here, so the right-hand column scrolls: wheeled to its
# end, "Auto" (at the bottom of the column, which then ends at the window's bottom edge, left
# of the column's scroll bar) takes a click and shows it unticked.
read -r width height <<< "$(xwininfo -id "$WINDOW" | sed -n 's/^ *\(Width\|Height\): *//p' | tr '\n' ' ')"
bar=$(scaled "$COLUMN_SCROLL_BAR_WIDTH")
xdotool mousemove --window "$WINDOW" $((width - bar - $(scaled $((CLIENT_WIDTH - BUTTON1_X))))) \
  $((height / 2)) click --repeat 10 --delay 50 5
sleep 0.5
auto_x=$((width - bar - $(scaled $((CLIENT_WIDTH - CHECKBOX2_X)))))
auto_y=$((height - $(scaled $((CLIENT_HEIGHT - CHECKBOX2_Y)))))
box="$(scaled 50)x$(scaled 18)+$((auto_x - $(scaled 25)))+$((auto_y - $(scaled 9)))"
shots=$(mktemp -d)
import -window "$WINDOW" -crop "$box" +repage "$shots/ticked.png"
xdotool mousemove --window "$WINDOW" "$auto_x" "$auto_y" click 1
sleep 0.5
import -window "$WINDOW" -crop "$box" +repage "$shots/unticked.png"
xdotool click 1
sleep 0.5
import -window "$WINDOW" -crop "$box" +repage "$shots/ticked-again.png"
changed=$(compare -metric AE "$shots/ticked.png" "$shots/unticked.png" null: 2>&1 || true)
restored=$(compare -metric AE "$shots/ticked.png" "$shots/ticked-again.png" null: 2>&1 || true)
rm -rf "$shots"
echo "pixels of \"Auto\" changed by a click: $changed, by a second click back: $restored"
# A check box toggles back to the same picture; a click on anything else would not.
[ "${restored%% *}" = 0 ] || { echo "the clicks did not reach \"Auto\"" >&2; exit 1; }
[ "${changed%% *}" -gt 10 ] 2> /dev/null || { echo "the click did not reach \"Auto\"" >&2; exit 1; }
xdotool windowactivate --sync "$WINDOW" key alt+F4
expect_clean_exit
