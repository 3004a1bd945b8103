#pragma once
// A scroll bar that stops repeating a held arrow or page click once a modal window opens:
// the click that led to a message box gives one step and one message, not a stream of them.
// With the keyboard focus it shows the style's focus frame, since the scroll bar styles
// themselves draw none.
#include <QScrollBar>

class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TScrollBar(QWidget *parent = nullptr);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
