#include "ScrollBar.h"

#include <QApplication>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

TScrollBar::TScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus); // a tab stop, and the arrow keys move it
    setInvertedControls(false);      // the right arrow key moves it to the right
}

void TScrollBar::timerEvent(QTimerEvent *event) {
    const QWidget *modal = QApplication::activeModalWidget();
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
