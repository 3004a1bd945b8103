/*
 * Keeps child widgets attached to chosen edges of their parent. An event filter, owned by the
 * parent as a child object, stores each design rectangle together with the parent's size at that
 * moment. Each resize computes the geometry afresh from these values, so rounding errors do not
 * add up, and the adjustments then see the children in their new places.
 */
#include "Anchors.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <vector>

// A child at x = 10, 100 wide, in a parent that grows from 300 to 350: left and right widen it to
// 150, right alone moves it to 60, and without right it stays put.
QRect AnchoredGeometry(const QRect &designRect, const QSize &designParent, const QSize &parent,
                       TAnchors anchors) {
    const int growX = parent.width() - designParent.width();
    const int growY = parent.height() - designParent.height();
    QRect r = designRect;
    if (anchors.testFlag(TAnchor::Right)) {
        // A parent that shrinks by more than the child's width leaves it 0 wide, not negative.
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

QRect ScaledRect(const QRect &rect, double factor) {
    // Position and size are rounded separately, halves away from zero: a width of 5 at factor 1.5
    // becomes 8 wherever the rectangle lies.
    const auto scaled = [factor](int value) {
        return static_cast<int>(std::lround(value * factor));
    };
    return QRect(QPoint(scaled(rect.left()), scaled(rect.top())),
                 QSize(scaled(rect.width()), scaled(rect.height())));
}

namespace {

QSize ScaledSize(const QSize &size, double factor) {
    return ScaledRect(QRect(QPoint(), size), factor).size();
}

// One per parent: watches its resizes, re-places the anchored children in the order they
// were anchored, then runs the adjustments.
class TAnchorLayout : public QObject {
public:
    explicit TAnchorLayout(QWidget *parent) : QObject(parent), parent_(parent) {
        parent->installEventFilter(this);
    }

    static TAnchorLayout *Find(QWidget *parent) {
        // The class has no Q_OBJECT macro, which qobject_cast would need, hence dynamic_cast.
        for (QObject *child : parent->children())
            if (auto *layout = dynamic_cast<TAnchorLayout *>(child))
                return layout;
        return nullptr;
    }
    static TAnchorLayout &Of(QWidget *parent) {
        TAnchorLayout *layout = Find(parent);
        return layout ? *layout : *new TAnchorLayout(parent);
    }

    void SetScale(double factor) { scale_ = factor; }

    void Add(QWidget *child, const QRect &designRect, TAnchors anchors) {
        children_.push_back({child, designRect, parent_->size(), anchors});
    }
    void AddAdjustment(std::function<void()> adjust) { adjustments_.push_back(std::move(adjust)); }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != parent_ || event->type() != QEvent::Resize)
            return false;
        for (const TAnchored &c : children_)
            if (c.child)
                c.child->setGeometry(AnchoredGeometry(ScaledRect(c.designRect, scale_),
                                                      ScaledSize(c.designParent, scale_),
                                                      parent_->size(), c.anchors));
        // An adjustment must not register another one for this parent, since growing the vector
        // could invalidate this loop's iterators.
        for (const std::function<void()> &adjust : adjustments_)
            adjust();
        // False lets the parent still receive its own resize event.
        return false;
    }

private:
    struct TAnchored {
        // Becomes null when the child is destroyed, so its entry stays but is skipped.
        QPointer<QWidget> child;
        QRect designRect;
        QSize designParent;
        TAnchors anchors;
    };
    QWidget *parent_;
    std::vector<TAnchored> children_;
    std::vector<std::function<void()>> adjustments_;
    double scale_ = 1.0;
};

} // namespace

void SetAnchors(QWidget *widget, const QRect &designRect, TAnchors anchors) {
    QWidget *parent = widget->parentWidget();
    // Equal sizes mean no growth, so the widget starts exactly at designRect; it must already have
    // a parent.
    widget->setGeometry(AnchoredGeometry(designRect, parent->size(), parent->size(), anchors));
    TAnchorLayout::Of(parent).Add(widget, designRect, anchors);
}

void ScaleAnchors(QWidget *parent, double factor) {
    if (TAnchorLayout *layout = TAnchorLayout::Find(parent))
        layout->SetScale(factor);
}

void AfterAnchoring(QWidget *parent, std::function<void()> adjust) {
    TAnchorLayout::Of(parent).AddAdjustment(std::move(adjust));
}
