#!/usr/bin/env bash
# The real program as a screen reader meets it: under Xvfb, with a private session bus on
# which the accessibility bus (at-spi2-core) starts, Qt publishes the program's accessible
# tree (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), and accessibility-check.py walks it with pyatspi:
# the controls' names, roles and descriptions, the chart's description after a draw and after
# a slider move, the same in English, and "Quit" ending the program with status 0.
# Skipped (status 77) with the reason where the pieces are missing or the buses cannot start.
# Usage: accessibility-smoke.sh BINARY
set -euo pipefail
binary=$(realpath "$1") # the program starts in a home folder of its own
here="$(cd "$(dirname "$0")" && pwd)"
deadline=20

skip() {
  echo "SKIP: $1"
  exit 77
}

python=/usr/bin/python3 # Debian's, which python3-pyatspi is for
"$python" -c 'import pyatspi' 2> /dev/null || skip "pyatspi for /usr/bin/python3 is missing (python3-pyatspi)"
command -v Xvfb > /dev/null || skip "Xvfb is not installed"
command -v dbus-daemon > /dev/null || skip "dbus-daemon is not installed"
[ -r /usr/share/dbus-1/services/org.a11y.Bus.service ] || skip "at-spi2-core is not installed"

source "$here/../../tools/xvfb-lib.sh"

runtime=$(mktemp -d)
chmod 700 "$runtime"
mkdir "$runtime/home"
DBUS_PID=""
finish() {
  kill "${DBUS_PID:-}" 2> /dev/null || true
  stop_all
  rm -rf "$runtime"
}
trap finish EXIT

start_xvfb || skip "Xvfb cannot start here"

# A private session bus: the accessibility bus and its registry start on it when asked for.
clean=(env -i PATH="$PATH" HOME="$runtime/home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY")
"${clean[@]}" dbus-daemon --session --nofork --nosyslog --address="unix:path=$runtime/bus" \
  --print-address=3 3> "$runtime/bus-address" > "$runtime/dbus.log" 2>&1 &
DBUS_PID=$!
wait_until "$deadline" test -s "$runtime/bus-address" ||
  skip "the D-Bus session bus cannot start here: $(tail -n 1 "$runtime/dbus.log")"
session=("${clean[@]}" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
"${session[@]}" "$python" -c '
import sys, pyatspi
try:
    pyatspi.Registry.getDesktop(0).childCount
except Exception as error:
    sys.exit(str(error))' 2> "$runtime/atspi.log" ||
  skip "the accessibility bus cannot start here: $(grep -v "^ *$" "$runtime/atspi.log" | tail -n 1)"

# The Czech decimal comma where the locale is there, else C.UTF-8's point.
locale=C.UTF-8 separator=.
if locale -a 2> /dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then locale=cs_CZ.UTF-8 separator=,; fi

(cd "$runtime/home" && exec "${session[@]}" LC_ALL="$locale" QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" > "$runtime/program.log" 2>&1) &
PROGRAM_PID=$!

if ! "${session[@]}" LC_ALL=C.UTF-8 DEADLINE="$deadline" "$python" "$here/accessibility-check.py" \
  "$PROGRAM_PID" "$separator"; then
  echo "--- the program's messages:" >&2
  cat "$runtime/program.log" >&2
  exit 1
fi
expect_clean_exit
