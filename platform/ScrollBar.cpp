/*
 * Narrows a scroll bar's repaints and its repeated steps. A change of value reaches sliderChange,
 * which asks for the old and new handle rectangles that HandleRect gets from the style; paintEvent
 * then draws the focus frame over what Qt has drawn. Timer ticks pass on to Qt until another
 * window is modal.
 */
#include "ScrollBar.h"

#include <QApplication>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <utility>

TScrollBar::TScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus); // a tab stop, and the arrow keys move it
    setInvertedControls(false);      // the right arrow key moves it to the right
    drawnPosition_ = sliderPosition();
}

void TScrollBar::timerEvent(QTimerEvent *event) {
    const QWidget *modal = QApplication::activeModalWidget();
    // A bar inside the modal window itself goes on repeating.
    if (modal && modal != window()) {
        setRepeatAction(SliderNoAction);
        return;
    }
    QScrollBar::timerEvent(event);
}

void TScrollBar::paintEvent(QPaintEvent *event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect =
        style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
    focus.backgroundColor = palette().color(QPalette::Button);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

QRect TScrollBar::HandleRect(int value) const {
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    bar.sliderPosition = value;
    bar.sliderValue = value;
    const QRect handle =
        style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
    // The focus frame and the handle's own edge may reach a little beyond its rectangle.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &bar, this) + 1;
    return handle.adjusted(-margin, -margin, margin, margin) & rect();
}

bool TScrollBar::AtRangeEnd(int value) const {
    return value <= minimum() || value >= maximum();
}

void TScrollBar::sliderChange(SliderChange change) {
    // sliderPosition() is already the new one here, so the old one has to come from the field.
    const int previous = std::exchange(drawnPosition_, sliderPosition());
    // In a range of 0 to 100, a move from 1 to 0 repaints the whole bar, one from 40 to 41 the two
    // handle rectangles alone.
    if (change != SliderValueChange || AtRangeEnd(previous) || AtRangeEnd(sliderPosition())) {
        QScrollBar::sliderChange(change);
        return;
    }
    update(HandleRect(previous).united(HandleRect(sliderPosition())));
}
