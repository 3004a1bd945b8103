#!/usr/bin/python3
"""Walks the running program's accessible tree (AT-SPI, through pyatspi) as a screen reader
would, and checks what it says.

  accessibility-check.py PID SEPARATOR

PID is the program's process, SEPARATOR its decimal separator. The main window's controls have
their names and roles; "Vykresli" draws, and the chart describes what it plots and where the
principal maxima are; a move of the wavelength slider, set through its value as a screen
reader sets it, shows in the slider's description with its unit, announced by an event (and
in the chart's description, as "Auto" redraws); "English" in "Jazyk / Language" gives every name and description in English;
"Quit" ends the program. Every wait has a deadline (DEADLINE seconds, 20 unless set).
"""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = float(os.environ.get("DEADLINE", "20"))
MAIN_TITLE = "Pruhovka na čtvercovém otvoru a lineární mřížce"
MINUS = "\u2212"


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def answered(what):
    """what(), or None while the program does not answer (busy, or a window just gone)."""
    try:
        return what()
    except GLib.Error:
        return None


def wait_for(description, what):
    deadline = time.monotonic() + DEADLINE
    while True:
        result = answered(what)
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"{description}: not after {DEADLINE:g} s")
        time.sleep(0.1)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and answered(app.get_process_id) == pid:
            return app
    return None


def main_window(pid, title):
    app = application(pid)
    if app is None:
        return None
    for window in app:
        if window is not None and window.name == title:
            return window
    return None


def nodes(root):
    """Every accessible under root, menus and their items included."""
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        stack.extend(child for child in node if child is not None)


def find(root, role, name):
    for node in nodes(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def expect(root, role, name, description=None):
    node = find(root, role, name)
    if node is None:
        fail(f'no {role} named "{name}"')
    if description is not None and node.description != description:
        fail(f'"{name}" is described as "{node.description}", not "{description}"')
    return node


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f'"{node.name}" has the actions {names}, none of them "Press"')
    action.doAction(names.index("Press"))


def pumped():
    """Delivers the events that have arrived to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    return True


def described(node, text):
    return lambda: node.description == text


def number(text, separator):
    return text.replace(".", separator).replace("-", MINUS)


def main(pid, separator):
    pyatspi.setTimeout(int(DEADLINE * 1000), int(DEADLINE * 1000))
    window = wait_for("the main window in the accessible tree", lambda: main_window(pid, MAIN_TITLE))
    role = pyatspi  # the roles: role.ROLE_...
    sliders = {
        "vzdálenost stínítka D": number("posuvník vzdálenosti stínítka, 2 m", separator),
        "počet otvorů M": "posuvník počtu otvorů, 2",
        "vzdálenost otvorů d": "posuvník vzdálenosti otvorů, 0,1 mm",  # the design's start text
        "vlnová délka λ": "posuvník vlnové délky, 546 nm",
        "rozměr otvoru p": "posuvník rozměru otvoru, 10 µm",
    }
    for name, description in sliders.items():
        expect(window, role.ROLE_SCROLL_BAR, name, description)
    expect(window, role.ROLE_PUSH_BUTTON, "Vykresli", "vykreslí křivku podle posuvníků a rozsahu")
    expect(window, role.ROLE_PUSH_BUTTON, "Konec", "ukončí program")
    for name in ("Jen černě", "Fixuj", "Auto"):
        expect(window, role.ROLE_CHECK_BOX, name)
    for name in ("Poloze", "Úhlu"):
        expect(window, role.ROLE_RADIO_BUTTON, name)
    for name in ("rozsah na stínítku od, mm", "rozsah na stínítku do, mm", "počet kroků"):
        expect(window, role.ROLE_TEXT, name)
    chart = expect(window, role.ROLE_CHART, "graf intenzity podle polohy",
                   "Intenzita podle polohy; zatím nic nevykresleno")
    print("names, roles and descriptions at start-up: as expected")

    press(expect(window, role.ROLE_PUSH_BUTTON, "Vykresli"))
    drawn = "Intenzita podle polohy; hlavní maxima v " + number(
        "-21.8; -10.9; 0; 10.9; 21.8", separator) + " mm"
    wait_for(f'the chart described as "{drawn}"', described(chart, drawn))
    print(f'after "Vykresli": {chart.description}')

    slider = expect(window, role.ROLE_SCROLL_BAR, "vlnová délka λ")
    announced = []
    # Qt's event names the object that changed; its description is read when it comes.
    listener = lambda event: announced.append((event.source.name, event.source.description))
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-description")
    slider.queryValue().currentValue = 600.0
    wait_for("the slider described with 600 nm",
             described(slider, "posuvník vlnové délky, 600 nm"))
    wait_for("the new description announced", lambda: pumped() and (
        "vlnová délka λ", "posuvník vlnové délky, 600 nm") in announced)
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-description")
    redrawn = "Intenzita podle polohy; hlavní maxima v " + number("-24; -12; 0; 12; 24", separator) + " mm"
    wait_for(f'the chart described as "{redrawn}"', described(chart, redrawn))
    print(f"wavelength slider at 600, announced: {slider.description}; {chart.description}")

    press(expect(window, role.ROLE_MENU_ITEM, "English"))
    english = wait_for(
        "the main window in English",
        lambda: main_window(pid, "Fringes of a square aperture and a linear grating"))
    expect(english, role.ROLE_SCROLL_BAR, "wavelength λ", "wavelength slider, 600 nm")
    expect(english, role.ROLE_SCROLL_BAR, "screen distance D")
    expect(english, role.ROLE_CHECK_BOX, "Hold")
    expect(english, role.ROLE_TEXT, "number of steps")
    chart = expect(english, role.ROLE_CHART, "chart of intensity against position")
    wait_for("the chart described in English", described(
        chart, "Intensity against position; principal maxima at "
        + number("-24; -12; 0; 12; 24", separator) + " mm"))
    print(f"in English: {chart.name}: {chart.description}")
    press(expect(english, role.ROLE_PUSH_BUTTON, "Quit"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        fail("usage: accessibility-check.py PID SEPARATOR")
    main(int(sys.argv[1]), sys.argv[2])
