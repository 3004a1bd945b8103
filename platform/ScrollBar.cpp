#include "ScrollBar.h"

#include <QApplication>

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
