#include "Anchors.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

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

// One per parent: watches its resizes, re-places the anchored children in the order they
// were anchored, then runs the adjustments.
class TAnchorLayout : public QObject {
public:
    explicit TAnchorLayout(QWidget *parent) : QObject(parent), parent_(parent) {
        parent->installEventFilter(this);
    }

    static TAnchorLayout &Of(QWidget *parent) {
        for (QObject *child : parent->children())
            if (auto *layout = dynamic_cast<TAnchorLayout *>(child))
                return *layout;
        return *new TAnchorLayout(parent);
    }

    void Add(QWidget *child, const QRect &designRect, TAnchors anchors) {
        children_.push_back({child, designRect, parent_->size(), anchors});
    }
    void AddAdjustment(std::function<void()> adjust) { adjustments_.push_back(std::move(adjust)); }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != parent_ || event->type() != QEvent::Resize)
            return false;
        for (const TAnchored &c : children_)
            if (c.child)
                c.child->setGeometry(
                    AnchoredGeometry(c.designRect, c.designParent, parent_->size(), c.anchors));
        for (const std::function<void()> &adjust : adjustments_)
            adjust();
        return false;
    }

private:
    struct TAnchored {
        QPointer<QWidget> child;
        QRect designRect;
        QSize designParent;
        TAnchors anchors;
    };
    QWidget *parent_;
    std::vector<TAnchored> children_;
    std::vector<std::function<void()>> adjustments_;
};

} // namespace

void SetAnchors(QWidget *widget, const QRect &designRect, TAnchors anchors) {
    QWidget *parent = widget->parentWidget();
    widget->setGeometry(AnchoredGeometry(designRect, parent->size(), parent->size(), anchors));
    TAnchorLayout::Of(parent).Add(widget, designRect, anchors);
}

void AfterAnchoring(QWidget *parent, std::function<void()> adjust) {
    TAnchorLayout::Of(parent).AddAdjustment(std::move(adjust));
}
