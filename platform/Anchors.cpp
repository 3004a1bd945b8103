#include "Anchors.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

QRect AnchoredGeometry(const QRect &designRect, const QSize &designParent, const QSize &parent,
                       TAnchors anchors) {
    const int growX = parent.width() - designParent.width();
    const int growY = parent.height() - designParent.height();
    QRect r = designRect;
    if (anchors.testFlag(TAnchor::Right)) {
        if (anchors.testFlag(TAnchor::Left))
            r.setWidth(std::max(0, designRect.width() + growX));
        else
            r.moveLeft(designRect.left() + growX);
    }
    if (anchors.testFlag(TAnchor::Bottom)) {
        if (anchors.testFlag(TAnchor::Top))
            r.setHeight(std::max(0, designRect.height() + growY));
        else
            r.moveTop(designRect.top() + growY);
    }
    return r;
}

namespace {

// Watches the parent's resizes and re-places the child.
class TAnchorFollower : public QObject {
public:
    TAnchorFollower(QWidget *child, const QRect &designRect, const QSize &designParent,
                    TAnchors anchors)
        : QObject(child), child_(child), designRect_(designRect), designParent_(designParent),
          anchors_(anchors) {
        child->parentWidget()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == child_->parentWidget() && event->type() == QEvent::Resize)
            child_->setGeometry(AnchoredGeometry(designRect_, designParent_,
                                                 child_->parentWidget()->size(), anchors_));
        return false;
    }

private:
    QWidget *child_;
    QRect designRect_;
    QSize designParent_;
    TAnchors anchors_;
};

} // namespace

void SetAnchors(QWidget *widget, const QRect &designRect, TAnchors anchors) {
    QWidget *parent = widget->parentWidget();
    widget->setGeometry(AnchoredGeometry(designRect, parent->size(), parent->size(), anchors));
    new TAnchorFollower(widget, designRect, parent->size(), anchors);
}
