/*
 * Holds controls in a content widget of fixed design size inside an anchored scroll area. After
 * the parent's anchoring, Fit compares the heights and makes room for the bar; focus changes
 * anywhere in the application reach FocusChanged, which acts on those inside the content.
 */
#include "ScrollingColumn.h"

#include "Anchors.h"

#include <QApplication>
#include <QScrollBar>
#include <algorithm>

TScrollingColumn::TScrollingColumn(QWidget *parent, const QRect &designRect,
                                   QList<QWidget *> neighbours)
    : QScrollArea(parent), neighbours_(std::move(neighbours)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the controls take the focus, not the column
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *content = new QWidget;
    content->resize(designRect.size());
    // setWidget turns the content's background filling on, so switching it off has to come after.
    setWidget(content);
    // The window's background shows through, as with controls placed on it directly.
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    SetAnchors(this, designRect, AnchorsTopRightBottom);
    AfterAnchoring(parent, [this] { Fit(); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { FocusChanged(now); });
}

void TScrollingColumn::Fit() {
    const bool scrolls = height() < Content()->height();
    const int bar = scrolls ? verticalScrollBar()->sizeHint().width() : 0;
    // Relative to the geometry the anchors have just set: with a bar of 16, a second run without
    // new anchoring would take 32.
    setGeometry(geometry().adjusted(-bar, 0, 0, 0));
    for (QWidget *neighbour : neighbours_) {
        QRect narrowed = neighbour->geometry();
        narrowed.setWidth(std::max(0, narrowed.width() - bar));
        neighbour->setGeometry(narrowed);
    }
}

void TScrollingColumn::FocusChanged(QWidget *now) {
    if (now && Content()->isAncestorOf(now))
        ensureWidgetVisible(now, 0, 0);
}
