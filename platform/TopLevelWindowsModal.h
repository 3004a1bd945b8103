#pragma once
// A modal window that the user has minimised must not leave the program locked: a click on,
// or the activation of, a window it blocks brings it back.
#include <QAbstractNativeEventFilter>

class QWidget;
class QWindow;

// The modal window that blocks `window` from input, or null.
QWindow *ModalWindowBlocking(const QWindow *window);

// Un-minimises the modal window, raises it and gives it the focus.
void RecallModalWindow(QWidget *modal);

// While it exists, watches the X11 desktop's clicks and focus changes for windows blocked by
// a modal window, and recalls the modal window for them. Elsewhere the desktop itself
// brings the modal window forward.
class TModalWindowRecall : public QAbstractNativeEventFilter {
public:
    TModalWindowRecall();
    ~TModalWindowRecall() override;
    TModalWindowRecall(const TModalWindowRecall &) = delete;
    TModalWindowRecall &operator=(const TModalWindowRecall &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
};
