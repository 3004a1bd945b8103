/*
 * Draws a box of coloured samples and texts over a chart's plot area. The stored entries and the
 * plot's font decide the box's size, which is computed afresh at each call, so nothing needs
 * refreshing when either changes. Drawing takes its box from the same computation that callers use
 * to learn where the legend lies, and notes it in the pixel log.
 */
#include "ChartLegend.h"

#include "ColorConversion.h"

namespace {

constexpr int Margin = 4;       // from the plot area's edges
constexpr int Padding = 3;      // between the box's edge and its contents
constexpr int SampleWidth = 18; // the colour sample's line
constexpr int SampleGap = 5;    // between the sample and the text

} // namespace

TChartLegend::TChartLegend(QCustomPlot *plot) : QCPLayerable(plot) {}

QRect TChartLegend::clipRect() const {
    return mParentPlot->axisRect()->rect();
}

void TChartLegend::applyDefaultAntialiasingHint(QCPPainter *painter) const {
    painter->setAntialiasing(false);
}

QRect TChartLegend::BoxRect() const {
    if (entries_.empty())
        return {};
    const QFontMetrics metrics(mParentPlot->font());
    int textWidth = 0;
    for (const TChartLegendEntry &entry : entries_)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(entry.text));
    // Two entries with a line spacing of 15 and a widest text of 60 give 6 + 18 + 5 + 60 = 89 by 6
    // + 30 = 36 pixels.
    const QSize size(2 * Padding + SampleWidth + SampleGap + textWidth,
                     2 * Padding + static_cast<int>(entries_.size()) * metrics.lineSpacing());
    const QRect plotArea = mParentPlot->axisRect()->rect();
    // QRect::right() is the last column inside, hence the + 1: with a right edge of 399 and a
    // width of 89 the box covers columns 307 to 395 and leaves 4 free.
    return QRect(QPoint(plotArea.right() - Margin - size.width() + 1, plotArea.top() + Margin),
                 size);
}

void TChartLegend::draw(QCPPainter *painter) {
    if (entries_.empty())
        return;
    const QRect box = BoxRect();
    LogDrawnBox(log_, box);
    painter->setPen(QColor(160, 160, 160));
    painter->setBrush(Qt::white);
    // The outline of a one-pixel pen reaches a pixel past the rectangle's width and height; one
    // less on each keeps it inside the logged box.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->setFont(mParentPlot->font());
    const QFontMetrics metrics(painter->font());
    int top = box.top() + Padding;
    for (const TChartLegendEntry &entry : entries_) {
        const int middle = top + metrics.lineSpacing() / 2;
        const QColor colour = ToQColor(entry.colour);
        painter->fillRect(QRect(box.left() + Padding, middle - 1, SampleWidth, 2), colour);
        painter->setPen(Qt::black);
        // The point given to drawText is the baseline, so the line's top is moved down by the
        // ascent.
        painter->drawText(
            QPoint(box.left() + Padding + SampleWidth + SampleGap, top + metrics.ascent()),
            entry.text);
        top += metrics.lineSpacing();
    }
}
