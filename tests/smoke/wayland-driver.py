#!/usr/bin/python3
"""Drives the program for the Wayland smoke test, where the compositor has no input devices.

  proxy LISTEN UPSTREAM CONTROL   stands between the program and the compositor: passes the
      Wayland connection through unchanged and, for each line "close ID" written to the FIFO
      CONTROL, delivers xdg_toplevel@ID.close to the program, the request a compositor sends
      when the user closes a window
  window PID TITLE [gone]         waits until the program has a window of that title on
      screen, or, with "gone", none
  press PID TITLE NAME [MODAL]    carries out the accessible "Press" action of the control
      NAME (or of the first of "NAME|OTHER|..." there is) in the window TITLE: a menu item
      or a button; returns when the program has done it. With MODAL, the title of the window
      that the action opens modally: fails unless that window has closed by then, since the
      action is done only when the window's nested event loop has ended

The windows and controls are the program's accessible ones (AT-SPI, Qt's bridge). Every wait
has a deadline (DEADLINE seconds, 20 unless set); a question that the program does not answer
in time counts as not answered yet.
"""
import array
import os
import socket
import struct
import sys
import threading
import time

DEADLINE = float(os.environ.get("DEADLINE", "20"))


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


# ---- the Wayland proxy ----

XDG_TOPLEVEL_CLOSE = 1  # the event's opcode in xdg-shell's xdg_toplevel
MAX_FDS = 28  # libwayland's limit of file descriptors in one message


def receive(sock):
    fds = array.array("i")
    data, ancillary, _, _ = sock.recvmsg(1 << 16, socket.CMSG_SPACE(MAX_FDS * fds.itemsize))
    for level, kind, payload in ancillary:
        if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
            fds.frombytes(payload[: len(payload) - len(payload) % fds.itemsize])
    return data, list(fds)


def send(sock, data, fds):
    ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
    try:
        sent = sock.sendmsg([data], ancillary)
        sock.sendall(data[sent:])
    finally:
        for fd in fds:
            os.close(fd)


class Connection:
    """One client's connection: requests pass as they come, events in whole messages, so
    that an event of our own can go in between two of the compositor's."""

    def __init__(self, client, upstream):
        self.client = client
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.connect(upstream)
        self.lock = threading.Lock()
        threading.Thread(target=self.pass_requests, daemon=True).start()
        threading.Thread(target=self.pass_events, daemon=True).start()

    def pass_requests(self):
        try:
            while True:
                data, fds = receive(self.client)
                if not data:
                    break
                send(self.server, data, fds)
        except OSError:
            pass
        self.server.close()

    def pass_events(self):
        pending, fds = b"", []
        try:
            while True:
                data, more_fds = receive(self.server)
                if not data:
                    break
                pending += data
                fds += more_fds
                end = 0
                while len(pending) - end >= 8:
                    size = struct.unpack_from("<I", pending, end + 4)[0] >> 16
                    if size < 8 or len(pending) - end < size:
                        break
                    end += size
                if end:
                    with self.lock:
                        send(self.client, pending[:end], fds)
                    pending, fds = pending[end:], []
        except OSError:
            pass
        self.client.close()

    def close_toplevel(self, object_id):
        with self.lock:
            try:
                self.client.sendall(struct.pack("<II", object_id, 8 << 16 | XDG_TOPLEVEL_CLOSE))
            except OSError:
                pass


def proxy(listen, upstream, control):
    connections = []

    def obey():
        while True:
            with open(control, encoding="ascii") as commands:
                for line in commands:
                    words = line.split()
                    if len(words) == 2 and words[0] == "close":
                        for connection in list(connections):
                            connection.close_toplevel(int(words[1]))

    threading.Thread(target=obey, daemon=True).start()
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(listen)
    listener.listen()
    while True:
        client, _ = listener.accept()
        connections.append(Connection(client, upstream))


# ---- the accessible windows ----


def atspi():
    import gi
    import warnings

    warnings.simplefilter("ignore", DeprecationWarning)  # get_action_name in libatspi 2.46
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    # A busy program may take longer than libatspi's default of 0.8 s to answer.
    Atspi.set_timeout(int(DEADLINE * 1000), int(DEADLINE * 1000))
    return Atspi


def polled(what):
    """what(), or None when the program has not answered (busy, or a window just gone)."""
    from gi.repository import GLib

    try:
        return what()
    except GLib.Error:
        return None


def application(Atspi, pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and polled(app.get_process_id) == pid:
            return app
    return None


def showing_windows(Atspi, pid, title):
    app = application(Atspi, pid)
    found = []
    if app is None:
        return found
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is None or window.get_name() != title:
            continue
        if window.get_state_set().contains(Atspi.StateType.SHOWING):
            found.append(window)
    return found


def descendant(Atspi, root, name):
    stack = [root]
    while stack:
        node = stack.pop()
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is None:
                continue
            if child.get_name() == name and child.get_n_actions() > 0:
                return child
            stack.append(child)
    return None


def control_named(Atspi, pid, title, names):
    """(name, control) of the first of the names that the window has, or None."""
    for name in names:
        for window in showing_windows(Atspi, pid, title):
            control = descendant(Atspi, window, name)
            if control is not None:
                return name, control
    return None


def wait_window(pid, title, condition):
    Atspi = atspi()
    deadline = time.monotonic() + DEADLINE
    while True:
        windows = polled(lambda: showing_windows(Atspi, pid, title))
        if condition == "gone" and windows == []:
            print(f'no window "{title}" on screen')
            return
        if condition != "gone" and windows:
            print(f'window "{title}" on screen')
            return
        if time.monotonic() > deadline:
            state = "still on screen" if condition == "gone" else "not on screen"
            fail(f'window "{title}": {state} after {DEADLINE:g} s')
        time.sleep(0.1)


def press(pid, title, names, modal=None):
    Atspi = atspi()
    deadline = time.monotonic() + DEADLINE
    while not (found := polled(lambda: control_named(Atspi, pid, title, names.split("|")))):
        if time.monotonic() > deadline:
            fail(f'no control "{names}" with an action in the window "{title}"')
        time.sleep(0.1)
    name, control = found
    actions = [control.get_action_name(i) for i in range(control.get_n_actions())]
    if "Press" not in actions:
        fail(f'"{name}" has the actions {actions}, none of them "Press"')
    # The program answers when it has done the action, so a modal window's opener answers
    # only after the test has closed the window: the test's deadlines are the limit.
    Atspi.set_timeout(600_000, 600_000)
    if not control.do_action(actions.index("Press")):
        fail(f'"{name}" refused the action')
    if modal is not None and showing_windows(Atspi, pid, modal):
        fail(f'"{name}" was done while the window "{modal}" was still open: it is not modal')
    print(f'"{name}" pressed' + (f', done when "{modal}" had closed' if modal else ""))


def main(args):
    if len(args) == 4 and args[0] == "proxy":
        proxy(*args[1:])
    elif len(args) in (3, 4) and args[0] == "window":
        wait_window(int(args[1]), args[2], args[3] if len(args) == 4 else "")
    elif len(args) in (4, 5) and args[0] == "press":
        press(int(args[1]), *args[2:])
    else:
        fail(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
