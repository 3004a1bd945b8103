#include "ChartNote.h"

#include "ChartTextBox.h"

namespace {

constexpr int Margin = 4; // from the plot area's edges

} // namespace

TChartNote::TChartNote(QCustomPlot *plot, TChartNoteCorner corner)
    : QCPLayerable(plot), corner_(corner) {}

QRect TChartNote::clipRect() const {
    return mParentPlot->axisRect()->rect();
}

void TChartNote::applyDefaultAntialiasingHint(QCPPainter *painter) const {
    painter->setAntialiasing(false);
}

QRect TChartNote::BoxRect() const {
    if (text_.isEmpty())
        return {};
    const QRect plotArea = mParentPlot->axisRect()->rect();
    const QSize size = TextBoxSize(mParentPlot->font(), text_);
    const int top = corner_ == TChartNoteCorner::UpperLeft
                        ? plotArea.top() + Margin
                        : plotArea.bottom() + 1 - Margin - size.height();
    return QRect(QPoint(plotArea.left() + Margin, top), size);
}

void TChartNote::draw(QCPPainter *painter) {
    if (!text_.isEmpty())
        DrawTextBox(*painter, mParentPlot->font(), BoxRect().topLeft(), text_);
}
