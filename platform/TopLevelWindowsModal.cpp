/*
 * Brings a modal window back when the user clicks or focuses a window it blocks. The event filter
 * takes the X11 window id out of the native event, finds the top-level QWindow with that id, asks
 * which modal window blocks it and looks up that window's widget. The recall is queued rather than
 * done in the filter, and the filter returns false, so Qt still handles the event itself.
 */
#include "TopLevelWindowsModal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

QWindow *ModalWindowBlocking(const QWindow *window) {
    QWindow *modal = QGuiApplication::modalWindow();
    // A null window stands for an id that matched none of the program's top-level windows.
    // isAncestorOf counts transient children too, so a dialog opened from the modal window is not
    // blocked by it.
    if (!window || !modal || modal == window || modal->isAncestorOf(window))
        return nullptr;
    if (modal->modality() == Qt::ApplicationModal)
        return modal;
    // A modal window that is not application modal blocks just its chain of transient parents:
    // with A owning B and B owning the modal window, both A and B are found here, an unrelated
    // window is not.
    for (const QWindow *owner = modal->transientParent(); owner; owner = owner->transientParent())
        if (owner == window)
            return modal;
    return nullptr;
}

void RecallModalWindow(QWidget *modal) {
    // Clears the minimised bit alone, so a maximised or full-screen state survives the recall.
    modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
    modal->raise();
    modal->activateWindow();
}

namespace {

QWindow *TopLevelWindowWithId(xcb_window_t id) {
    // handle() is tested first because winId() would create a native window for a QWindow that has
    // none yet.
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->winId() == id)
            return window;
    return nullptr;
}

// The major opcode of the X Input extension, which delivers Qt's mouse buttons; 0 without it.
uint8_t InputExtensionOpcode() {
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return 0;
    const char name[] = "XInputExtension";
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection,
                                  xcb_query_extension(connection, sizeof name - 1, name), nullptr),
        &std::free);
    return reply && reply->present ? reply->major_opcode : 0;
}

// The window of an X Input 2 button press (XI_ButtonPress), read from the event's wire
// layout: event type at byte 8, event window at byte 24.
xcb_window_t InputButtonPressWindow(const xcb_generic_event_t *event, uint8_t inputOpcode) {
    // The generic event struct has no field for the event window, so it is copied out of the raw
    // bytes below.
    const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
    constexpr uint16_t XIButtonPress = 4;
    if (inputOpcode == 0 || generic->extension != inputOpcode ||
        generic->event_type != XIButtonPress)
        return 0;
    xcb_window_t window = 0;
    std::memcpy(&window, reinterpret_cast<const char *>(event) + 24, sizeof window);
    return window;
}

} // namespace

std::uint32_t ClickedOrFocusedWindow(const void *message, std::uint8_t inputOpcode) {
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client with SendEvent; masked off, they match the
    // same cases.
    switch (event->response_type & ~0x80) {
    case XCB_BUTTON_PRESS:
        return reinterpret_cast<const xcb_button_press_event_t *>(event)->event;
    case XCB_FOCUS_IN:
        return reinterpret_cast<const xcb_focus_in_event_t *>(event)->event;
    case XCB_GE_GENERIC:
        return InputButtonPressWindow(event, inputOpcode);
    default:
        return 0;
    }
}

namespace {

QWidget *WidgetOf(const QWindow *window) {
    if (!window)
        return nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

} // namespace

TModalWindowRecall::TModalWindowRecall() {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TModalWindowRecall::~TModalWindowRecall() {
    // The application object may already be gone when the filter is destroyed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TModalWindowRecall::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t" || !QGuiApplication::modalWindow())
        return false;
    // An empty optional means not asked yet, while a stored 0 means no X Input extension, so the
    // server is queried just once.
    if (!inputOpcode_)
        inputOpcode_ = InputExtensionOpcode();
    const xcb_window_t target = ClickedOrFocusedWindow(message, *inputOpcode_);
    const QWindow *modal = target ? ModalWindowBlocking(TopLevelWindowWithId(target)) : nullptr;
    // Recalled once Qt has handled the event, which may itself have tried to activate it.
    if (QWidget *widget = WidgetOf(modal))
        QMetaObject::invokeMethod(
            widget, [widget] { RecallModalWindow(widget); }, Qt::QueuedConnection);
    return false;
}
