#include "ChartNote.h"

#include "ChartTextBox.h"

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

// Measured once per text and font: the box is asked for at every paint and replot.
QSize TChartNote::TextSize() const {
    const QFont &font = mParentPlot->font();
    if (!measured_ || measuredFont_ != font) {
        measured_ = TextBoxSize(font, text_);
        measuredFont_ = font;
    }
    return *measured_;
}

QRect TChartNote::BoxRect() const {
    if (text_.isEmpty())
        return {};
    const QRect area = mParentPlot->axisRect()->rect();
    const QSize size = TextSize();
    const int left = corner_ == TChartCorner::UpperRight ? area.right() + 1 - Margin - size.width()
                                                         : area.left() + Margin;
    if (corner_ == TChartCorner::LowerLeft)
        return QRect(QPoint(left, area.bottom() + 1 - Margin - size.height()), size);
    QRect box(QPoint(left, area.top() + Margin), size);
    if (!avoid_)
        return box;
    // Each box covered moves the note below it; boxes lower down may be covered then.
    std::vector<QRect> others = avoid_();
    std::sort(others.begin(), others.end(),
              [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    for (const QRect &other : others)
        if (!other.isEmpty() && box.intersects(other))
            box.moveTop(other.bottom() + 1 + Margin);
    return box;
}

const QImage &TChartNote::BoxImage(double ratio) const {
    const QFont &font = mParentPlot->font();
    if (boxImage_.isNull() || imageText_ != text_ || imageFont_ != font ||
        boxImage_.devicePixelRatio() != ratio) {
        const QSize size = TextSize();
        boxImage_ = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        boxImage_.setDevicePixelRatio(ratio);
        boxImage_.fill(Qt::transparent);
        QPainter painter(&boxImage_);
        DrawTextBox(painter, font, QRect(QPoint(0, 0), size), text_);
        imageText_ = text_;
        imageFont_ = font;
    }
    return boxImage_;
}

void TChartNote::draw(QCPPainter *painter) {
    if (text_.isEmpty())
        return;
    const QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !painter->device()) {
        // a vector picture (SVG, PDF) keeps the text as text
        DrawTextBox(*painter, mParentPlot->font(), BoxRect(), text_);
        return;
    }
    painter->drawImage(BoxRect().topLeft(), BoxImage(painter->device()->devicePixelRatioF()));
}
