#pragma once
// A column of fixed-size controls at a window's right edge that stays reachable when the
// window is lower than its design: the column then scrolls, and its scroll bar takes its
// width from the stretching neighbours on the left. As long as the column fits, it has no
// scroll bar, no frame and no background of its own: the window looks as without it.
#include <QList>
#include <QScrollArea>

class TScrollingColumn : public QScrollArea {
    Q_OBJECT
public:
    // A column designed at `designRect` of its parent (whose size is now the design size),
    // anchored to the parent's top, right and bottom. Its controls go into Content(), placed
    // in the coordinates of the design rectangle. `neighbours` are anchored to the right too
    // and give up the scroll bar's width while it is shown.
    TScrollingColumn(QWidget *parent, const QRect &designRect, QList<QWidget *> neighbours);

    QWidget *Content() const { return widget(); }

private:
    // Re-fits the column and its neighbours once the parent's anchors have placed them.
    void Fit();
    // Scrolls a control that the keyboard focus has reached inside the column into view.
    void FocusChanged(QWidget *now);

    QList<QWidget *> neighbours_;
};
