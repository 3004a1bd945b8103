#include "ChartNote.h"

#include "ChartTextBox.h"

namespace {

constexpr int Margin = 4; // from the plot area's edges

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
    const QPoint corner = mParentPlot->axisRect()->rect().topLeft() + QPoint(Margin, Margin);
    return QRect(corner, TextBoxSize(mParentPlot->font(), text_));
}

void TChartNote::draw(QCPPainter *painter) {
    if (!text_.isEmpty())
        DrawTextBox(*painter, mParentPlot->font(), BoxRect().topLeft(), text_);
}
