#pragma once
// A scroll bar that stops repeating a held arrow or page click once a modal window opens:
// the click that led to a message box gives one step and one message, not a stream of them.
// With the keyboard focus it shows the style's focus frame, since the scroll bar styles
// themselves draw none.
//
// A move repaints only the strip the handle leaves and enters: the styles draw the groove
// and the arrows the same at every value, and a whole repaint of the bar is a large part of
// a slider step. At either end of the range the whole bar is repainted, for the styles that
// grey out the arrow that can go no further.
#include <QScrollBar>

class TScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit TScrollBar(QWidget *parent = nullptr);

    // The handle's rectangle, with its focus frame, at a value.
    QRect HandleRect(int value) const;

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    bool AtRangeEnd(int value) const;

    int drawnPosition_ = 0; // the handle's position when the bar last asked for a repaint
};
