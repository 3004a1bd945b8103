#include "TopLevelWindowsModal.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

QWindow *ModalWindowBlocking(const QWindow *window) {
    QWindow *modal = QGuiApplication::modalWindow();
    if (!window || !modal || modal == window || modal->isAncestorOf(window))
        return nullptr;
    if (modal->modality() == Qt::ApplicationModal)
        return modal;
    for (const QWindow *owner = modal->transientParent(); owner; owner = owner->transientParent())
        if (owner == window)
            return modal;
    return nullptr;
}

void RecallModalWindow(QWidget *modal) {
    modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
    modal->raise();
    modal->activateWindow();
}

namespace {

QWindow *TopLevelWindowWithId(xcb_window_t id) {
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->handle() && window->winId() == id)
            return window;
    return nullptr;
}

// The window a button press or a focus change is for; 0 for other events.
xcb_window_t ClickedOrFocusedWindow(const xcb_generic_event_t *event) {
    switch (event->response_type & ~0x80) {
    case XCB_BUTTON_PRESS:
        return reinterpret_cast<const xcb_button_press_event_t *>(event)->event;
    case XCB_FOCUS_IN:
        return reinterpret_cast<const xcb_focus_in_event_t *>(event)->event;
    default:
        return 0;
    }
}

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
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TModalWindowRecall::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t" || !QGuiApplication::modalWindow())
        return false;
    const xcb_window_t target = ClickedOrFocusedWindow(static_cast<xcb_generic_event_t *>(message));
    const QWindow *modal = target ? ModalWindowBlocking(TopLevelWindowWithId(target)) : nullptr;
    // Recalled once Qt has handled the event, which may itself have tried to activate it.
    if (QWidget *widget = WidgetOf(modal))
        QMetaObject::invokeMethod(
            widget, [widget] { RecallModalWindow(widget); }, Qt::QueuedConnection);
    return false;
}
