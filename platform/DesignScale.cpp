/*
 * Records the window's geometry and fonts at the first change of factor, then computes each scale
 * from that record, not from the current sizes, so rounding does not add up over repeated changes.
 * Widgets added after the recording are not scaled.
 */
#include "DesignScale.h"

#include "Anchors.h"
#include "DesignFonts.h"

#include <QWidget>

namespace {

// An inherited font gives nullopt: setting it on the widget would cut it off from later changes of
// its parent's font.
std::optional<QFont> OwnFont(const QWidget &widget) {
    return widget.testAttribute(Qt::WA_SetFont) ? std::optional<QFont>(widget.font())
                                                : std::nullopt;
}

} // namespace

void TDesignScale::RecordDesign() {
    windowSize_ = window_.size();
    windowFont_ = OwnFont(window_);
    for (QWidget *widget : window_.findChildren<QWidget *>()) // depth first, parents first
        if (widget->window() == &window_)                     // not in a window of its own
            design_.push_back({widget, widget->geometry(), OwnFont(*widget)});
}

void TDesignScale::Set(double factor) {
    if (factor == factor_)
        return;
    if (design_.empty())
        RecordDesign();
    factor_ = factor;
    if (windowFont_)
        window_.setFont(ScaledFont(*windowFont_, factor));
    ScaleAnchors(&window_, factor);
    for (const TDesigned &designed : design_) {
        // The QPointer is null once its widget has been deleted.
        if (!designed.widget)
            continue;
        ScaleAnchors(designed.widget, factor);
        if (designed.font)
            designed.widget->setFont(ScaledFont(*designed.font, factor));
        designed.widget->setGeometry(ScaledRect(designed.rect, factor));
    }
    window_.resize(ScaledRect(QRect(QPoint(), windowSize_), factor).size());
}
