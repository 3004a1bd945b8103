#pragma once
// A modal window that the user has minimised must not leave the program locked: a click on,
// or the activation of, a window it blocks brings it back.
#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <optional>

class QWidget;
class QWindow;

// The modal window that blocks `window` from input, or null.
QWindow *ModalWindowBlocking(const QWindow *window);

// The X11 window that an xcb event (a core or X Input 2 button press, or a focus change) is
// for; 0 for any other event. Qt selects X Input 2 events for the mouse, so its button
// presses arrive as generic events of that extension, whose major opcode is inputOpcode.
std::uint32_t ClickedOrFocusedWindow(const void *event, std::uint8_t inputOpcode);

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

private:
    std::optional<std::uint8_t> inputOpcode_; // asked for at the first event
};
