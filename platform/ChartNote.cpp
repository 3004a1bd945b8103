#include "ChartNote.h"

namespace {

constexpr int Margin = 4;  // from the plot area's edges
constexpr int Padding = 3; // between the box's edge and the text

} // namespace

TChartNote::TChartNote(QCustomPlot *plot) : QCPLayerable(plot) {}

QRect TChartNote::clipRect() const {
    return mParentPlot->axisRect()->rect();
}

void TChartNote::applyDefaultAntialiasingHint(QCPPainter *painter) const {
    painter->setAntialiasing(false);
}

QRect TChartNote::BoxRect() const {
    if (text_.isEmpty())
        return {};
    const QFontMetrics metrics(mParentPlot->font());
    const QRect textRect = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text_);
    const QPoint corner = mParentPlot->axisRect()->rect().topLeft() + QPoint(Margin, Margin);
    return QRect(corner, textRect.size() + QSize(2 * Padding, 2 * Padding));
}

void TChartNote::draw(QCPPainter *painter) {
    if (text_.isEmpty())
        return;
    const QRect box = BoxRect();
    painter->setPen(QColor(160, 160, 160));
    painter->setBrush(Qt::white);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->setFont(mParentPlot->font());
    painter->setPen(Qt::black);
    painter->drawText(box.adjusted(Padding, Padding, -Padding, -Padding), Qt::AlignLeft, text_);
}
