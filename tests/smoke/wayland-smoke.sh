#!/usr/bin/env bash
# The real program on Wayland, in a headless weston: the main window appears; "Nápověda" shows
# the help window; "O programu " opens the About window modally, as a child of the main
# window, and it closes when the compositor asks it to; "Uložit graf…" opens the save dialog
# and its cancel button closes it without saving; "Konec" ends the program with status 0.
#
# The headless compositor has no input devices, so the test presses the menu items and the
# buttons through the program's accessibility interface (AT-SPI, by Qt's bridge), which
# carries out the action of the control itself (past any modal window, so that the main
# window being blocked is not checked here). The About window has no button and ignores Esc:
# it gets the close request (xdg_toplevel.close) that a compositor sends for a window the
# user closes, delivered by a proxy in the program's Wayland connection; Qt makes of it the
# same close event as of a click on the close box it draws. Which window is whose child comes
# from the program's own protocol log (WAYLAND_DEBUG).
# Usage: wayland-smoke.sh BINARY
set -euo pipefail
binary="$1"
driver="$(cd "$(dirname "$0")" && pwd)/wayland-driver.py"
main_title="Pruhovka na čtvercovém otvoru a lineární mřížce"
deadline=20 # seconds for anything to happen, generous for a loaded machine

skip() {
  echo "SKIP: $1"
  exit 77
}

# Debian's Python, which the AT-SPI bindings are for (a python3 earlier on PATH may not have them).
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
  2> /dev/null || skip "the AT-SPI bindings for /usr/bin/python3 are missing (python3-gi, gir1.2-atspi-2.0)"
command -v weston > /dev/null || skip "weston is not installed"
command -v dbus-daemon > /dev/null || skip "dbus-daemon is not installed"
[ -r /usr/share/dbus-1/services/org.a11y.Bus.service ] || skip "at-spi2-core is not installed"
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" > /dev/null ||
  skip "Qt's Wayland platform plugin is not installed (qt6-wayland)"

# shellcheck source=../../tools/wait-lib.sh
source "$(dirname "$0")/../../tools/wait-lib.sh"

# ended PID: the process has ended.
ended() {
  ! kill -0 "$1" 2> /dev/null
}

runtime=$(mktemp -d) # the private XDG_RUNTIME_DIR of the compositor, the buses and the program
chmod 700 "$runtime"
mkdir "$runtime/home"
log="$runtime/protocol.log" # the program's stderr: its Wayland requests and events
# The test's own session, whatever the caller's environment.
clean=(env -i PATH="$PATH" HOME="$runtime/home" XDG_RUNTIME_DIR="$runtime")
PROGRAM_PID="" WESTON_PID="" DBUS_PID="" PROXY_PID="" ABOUT_PRESS="" SAVE_PRESS=""

stop_all() {
  local pid
  for pid in "$ABOUT_PRESS" "$SAVE_PRESS" "$PROGRAM_PID" "$PROXY_PID" "$WESTON_PID" "$DBUS_PID"; do
    if [ -n "$pid" ]; then kill "$pid" 2> /dev/null || true; fi
  done
  # The accessibility bus, which the session bus started on demand, ends with it.
  wait_until 5 test ! -e "$runtime/at-spi/bus" || true
  wait 2> /dev/null || true
  rm -rf "$runtime"
}
trap stop_all EXIT

failed() {
  echo "FAIL: $1" >&2
  echo "--- the program's messages:" >&2
  grep -av '^\[' "$log" >&2 || true
  echo "--- weston's log (end):" >&2
  tail -n 5 "$runtime/weston.log" >&2 || true
  exit 1
}

# The compositor.
"${clean[@]}" weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket=wayland-weston --idle-time=0 --no-config --log="$runtime/weston.log" \
  > "$runtime/weston.err" 2>&1 &
WESTON_PID=$!
weston_settled() {
  [ -S "$runtime/wayland-weston" ] || ended "$WESTON_PID"
}
wait_until "$deadline" weston_settled || true
if [ ! -S "$runtime/wayland-weston" ] || ended "$WESTON_PID"; then
  reason=$(cat "$runtime/weston.log" "$runtime/weston.err" 2> /dev/null | grep -v '^ *$' | tail -n 1 || true)
  skip "weston cannot start here: ${reason:-no socket after $deadline s}"
fi

# A private session bus: the accessibility bus and registry start on it when asked for.
"${clean[@]}" dbus-daemon --session --nofork --nosyslog --address="unix:path=$runtime/bus" \
  --print-address=3 3> "$runtime/bus-address" > "$runtime/dbus.log" 2>&1 &
DBUS_PID=$!
wait_until "$deadline" test -s "$runtime/bus-address" ||
  skip "the D-Bus session bus cannot start here: $(tail -n 1 "$runtime/dbus.log")"
bus="unix:path=$runtime/bus"
drive=("${clean[@]}" DBUS_SESSION_BUS_ADDRESS="$bus" LC_ALL=C.UTF-8 DEADLINE="$deadline" "$python" "$driver")

# The program, connected to weston through the proxy.
mkfifo "$runtime/control"
"${drive[@]}" proxy "$runtime/wayland-program" "$runtime/wayland-weston" "$runtime/control" \
  2> "$runtime/proxy.log" &
PROXY_PID=$!
wait_until "$deadline" test -S "$runtime/wayland-program" ||
  { cat "$runtime/proxy.log" >&2; failed "the Wayland proxy did not start"; }
(cd "$runtime/home" && exec "${clean[@]}" WAYLAND_DISPLAY=wayland-program \
  DBUS_SESSION_BUS_ADDRESS="$bus" QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  WAYLAND_DEBUG=1 "$binary" 2> "$log" >&2) &
PROGRAM_PID=$!

# toplevels: the program's live xdg_toplevels from its protocol log, one a line: the object's
# id, its parent ("xdg_toplevel@ID" or "none") and its title, tab-separated.
toplevels() {
  LC_ALL=C awk '
    match($0, /-> xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
      id = substr($0, RSTART, RLENGTH); sub(/.*@/, "", id); sub(/\)$/, "", id)
      live[id] = 1; parent[id] = "none"; title[id] = ""
    }
    match($0, /-> xdg_toplevel@[0-9]+\./) {
      id = substr($0, RSTART + 16, RLENGTH - 17)
      rest = substr($0, RSTART + RLENGTH)
      if (rest ~ /^set_title\("/) { sub(/^set_title\("/, "", rest); sub(/"\)$/, "", rest); title[id] = rest }
      else if (rest ~ /^set_parent\(xdg_toplevel@[0-9]+\)/) { sub(/^set_parent\(/, "", rest); sub(/\).*/, "", rest); parent[id] = rest }
      else if (rest ~ /^set_parent\(nil\)/) parent[id] = "none"
      else if (rest ~ /^destroy\(\)/) delete live[id]
    }
    END { for (id in live) printf "%s\t%s\t%s\n", id, parent[id], title[id] }
  ' "$log"
}

# toplevel_of TITLE: the id of the live toplevel with that title; fails when there is none.
toplevel_of() {
  local id
  id=$(toplevels | awk -F '\t' -v t="$1" '$3 == t { print $1 }' | tail -n 1)
  [ -n "$id" ] && echo "$id"
}

# expect_toplevel TITLE: waits until the program has a toplevel with that title and sets
# TOPLEVEL to its id and PARENT to its parent.
expect_toplevel() {
  wait_until "$deadline" toplevel_of "$1" > /dev/null || failed "no Wayland toplevel \"$1\""
  TOPLEVEL=$(toplevel_of "$1")
  PARENT=$(toplevels | awk -F '\t' -v id="$TOPLEVEL" '$1 == id { print $2 }')
}

# expect_done PID WHAT: waits for a background press to end, and fails unless it succeeded.
expect_done() {
  local status=0
  wait_until "$deadline" ended "$1" || failed "$2 still not done"
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || failed "$2 failed"
}

# Start-up.
"${drive[@]}" window "$PROGRAM_PID" "$main_title" || failed "the main window did not appear"
expect_toplevel "$main_title"
main_toplevel=$TOPLEVEL
echo "main window: xdg_toplevel@$main_toplevel"

# The help window.
"${drive[@]}" press "$PROGRAM_PID" "$main_title" "Nápověda" || failed "no menu item Nápověda"
"${drive[@]}" window "$PROGRAM_PID" "Nápověda" || failed "the help window did not appear"
expect_toplevel "Nápověda"
echo "help window: xdg_toplevel@$TOPLEVEL"

# The About window. Its menu item's action is done only when the window has closed: it is
# shown modally, by a nested event loop.
"${drive[@]}" press "$PROGRAM_PID" "$main_title" "O programu " "Program" &
ABOUT_PRESS=$!
"${drive[@]}" window "$PROGRAM_PID" "Program" || failed "the About window did not appear"
expect_toplevel "Program"
about_toplevel=$TOPLEVEL
echo "About window: xdg_toplevel@$about_toplevel, parent: $PARENT"
[ "$PARENT" = "xdg_toplevel@$main_toplevel" ] ||
  failed "the About window's toplevel has the parent $PARENT, not the main window's"
# shellcheck disable=SC2016 # the inner shell expands its own arguments
timeout "$deadline" bash -c 'echo "close $1" > "$2"' _ "$about_toplevel" "$runtime/control" ||
  failed "the proxy took no close request"
"${drive[@]}" window "$PROGRAM_PID" "Program" gone || failed "the About window did not close"
expect_done "$ABOUT_PRESS" "the menu item O programu"
ABOUT_PRESS=""

# The save dialog, cancelled: a child of the main window too, and no file written.
"${drive[@]}" press "$PROGRAM_PID" "$main_title" "Uložit graf…" "Uložit graf" &
SAVE_PRESS=$!
"${drive[@]}" window "$PROGRAM_PID" "Uložit graf" || failed "the save dialog did not appear"
expect_toplevel "Uložit graf"
echo "save dialog: xdg_toplevel@$TOPLEVEL, parent: $PARENT"
[ "$PARENT" = "xdg_toplevel@$main_toplevel" ] ||
  failed "the save dialog's toplevel has the parent $PARENT, not the main window's"
"${drive[@]}" press "$PROGRAM_PID" "Uložit graf" "Zrušit|Cancel" || failed "no cancel button"
"${drive[@]}" window "$PROGRAM_PID" "Uložit graf" gone || failed "the save dialog did not close"
expect_done "$SAVE_PRESS" "the menu item Uložit graf…"
SAVE_PRESS=""
saved=$(find "$runtime/home" -name 'pruhovka*' -print)
[ -z "$saved" ] || failed "the cancelled dialog saved $saved"

# "Konec".
"${drive[@]}" press "$PROGRAM_PID" "$main_title" "Konec" || failed "no button Konec"
wait_until "$deadline" ended "$PROGRAM_PID" || failed "the program did not end"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=""
echo "exit status: $status"
[ "$status" -eq 0 ] || failed "the program ended with status $status"
