/*
 * Learns the size of a window's frame before the window is shown, by talking to the window manager
 * over Qt's own xcb connection. It first checks that the manager lists the request as supported,
 * then sends it for the window's id and polls the window's extents property until a value appears
 * or the checks run out. Empty margins stand for every failure along the way.
 */
#include "TopLevelWindowsX11.h"

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

// With 8 ms after each check, 25 checks sleep for at most 200 ms in all.
constexpr int AnswerChecks = 25;
constexpr int CheckIntervalMs = 8; // the window manager answers within a few milliseconds

xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
    // The false argument lets the server create the atom if it does not exist yet.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t Root(xcb_connection_t *connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

void SendRequest(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t request) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // A window manager selects the substructure events on the root window, so the message goes
    // there and names the window it is about in its own field.
    xcb_send_event(connection, false, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // Without the flush the message could stay in xcb's output buffer.
    xcb_flush(connection);
}

// Whether the running window manager says it answers `request`.
bool Supported(xcb_connection_t *connection, xcb_atom_t request) {
    // The length is counted in 32-bit units, so up to 1024 atoms are read.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, false, Root(connection), Atom(connection, "_NET_SUPPORTED"),
                         XCB_ATOM_ATOM, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A property that does not exist comes back with format 0, which also ends here.
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

// The frame extents property: left, right, top, bottom.
QMargins ReadExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, false, window, extents, XCB_ATOM_CARDINAL, 0, 4);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // Four 32-bit values make exactly 16 bytes; anything else counts as no answer yet.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return {};
    const auto *value = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, hence the swapped indices: a property of 1, 2, 30,
    // 4 gives left 1, top 30, right 2, bottom 4.
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                    static_cast<int>(value[1]), static_cast<int>(value[3]));
}

} // namespace

QMargins RequestFrameExtents(QWidget *window) {
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!Supported(connection, request))
        return {};
    // winId() creates the native window if there is none yet, so the request has an id to name
    // before the first showing.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    SendRequest(connection, id, request);
    for (int check = 0; check < AnswerChecks; ++check) {
        const QMargins margins = ReadExtents(connection, id, extents);
        if (!margins.isNull())
            return margins;
        QThread::msleep(CheckIntervalMs);
    }
    return {};
}
