#include "ChartMarks.h"

#include "ColorConversion.h"

#include <cmath>

TChartMarks::TChartMarks(QCustomPlot *plot) : QCPLayerable(plot) {}

QRect TChartMarks::clipRect() const {
    return mParentPlot->axisRect()->rect();
}

void TChartMarks::applyDefaultAntialiasingHint(QCPPainter *painter) const {
    painter->setAntialiasing(false);
}

void TChartMarks::draw(QCPPainter *painter) {
    if (marks_.empty())
        return;
    const QRect area = mParentPlot->axisRect()->rect();
    const QCPAxis *axis = mParentPlot->xAxis;
    painter->setFont(mParentPlot->font());
    const QFontMetrics metrics(painter->font());
    for (const TChartMark &mark : marks_) {
        const QColor colour = ToQColor(mark.colour.value_or(color_));
        painter->setPen(QPen(colour, 1, Qt::DotLine));
        const double px = std::round(axis->coordToPixel(mark.x));
        painter->drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        if (mark.label.empty())
            continue;
        const QString text = QString::fromStdString(mark.label);
        const int width = metrics.horizontalAdvance(text);
        painter->setPen(colour);
        painter->drawText(QPointF(px - width / 2.0, area.top() + metrics.ascent() + 2), text);
    }
}
