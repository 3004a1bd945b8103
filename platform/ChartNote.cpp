/*
 * Places a text box in a corner of the plot area and paints it from cached work. Setting a text
 * only marks it as changed; the layout and the picture are brought up to date when the box is next
 * asked for, be it for its position or for a paint. On a raster device the cached picture is drawn
 * and its box logged, while a vector device gets a layout of its own and no log entry.
 */
#include "ChartNote.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int Margin = 4; // from the plot area's edges

} // namespace

TChartNote::TChartNote(QCustomPlot *plot, TChartCorner corner,
                       std::function<std::vector<QRect>()> avoid)
    : QCPLayerable(plot), corner_(corner), avoid_(std::move(avoid)) {}

QRect TChartNote::clipRect() const {
    return mParentPlot->axisRect()->rect();
}

void TChartNote::applyDefaultAntialiasingHint(QCPPainter *painter) const {
    painter->setAntialiasing(false);
}

const TTextBox &TChartNote::Box() const {
    const QFont &font = mParentPlot->font();
    // A new font discards layout and picture together. The new layout already takes the current
    // text, so the change flag is cleared after either branch.
    if (!box_ || boxFont_ != font) {
        box_.emplace(font, text_);
        boxFont_ = font;
        picture_.RepaintAll();
    } else if (textChanged_) {
        // What SetText returns goes straight to the picture, so the two must be updated together,
        // or the picture would keep showing the old text.
        picture_.Repaint(box_->SetText(text_));
    }
    textChanged_ = false;
    return *box_;
}

QRect TChartNote::BoxRect() const {
    if (text_.isEmpty())
        return {};
    const QRect area = mParentPlot->axisRect()->rect();
    const QSize size = Box().Size();
    const int left = corner_ == TChartCorner::UpperRight ? area.right() + 1 - Margin - size.width()
                                                         : area.left() + Margin;
    if (corner_ == TChartCorner::LowerLeft)
        return QRect(QPoint(left, area.bottom() + 1 - Margin - size.height()), size);
    QRect box(QPoint(left, area.top() + Margin), size);
    if (!avoid_)
        return box;
    // Each box covered moves the note below it; boxes lower down may be covered then.
    std::vector<QRect> others = avoid_();
    // Going from top to bottom, one pass is enough: the note only ever moves down, so it cannot
    // come back onto a box already passed.
    std::sort(others.begin(), others.end(),
              [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    for (const QRect &other : others)
        if (!other.isEmpty() && box.intersects(other))
            box.moveTop(other.bottom() + 1 + Margin);
    return box;
}

void TChartNote::draw(QCPPainter *painter) {
    if (text_.isEmpty())
        return;
    const QPaintEngine *engine = painter->paintEngine();
    if (engine && engine->type() != QPaintEngine::Raster && painter->device()) {
        // a vector picture (SVG, PDF) lays the text out in its own resolution
        TTextBox(mParentPlot->font(), text_, painter->device()).Draw(*painter, BoxRect().topLeft());
        return;
    }
    const TTextBox &box = Box();
    picture_.Draw(*painter, BoxRect().topLeft(), box);
    LogDrawnBox(log_, BoxRect());
}
