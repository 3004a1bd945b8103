/*
 * Draws dotted vertical lines at axis values and their labels in a band above the plot area. Each
 * mark's value is turned into a pixel column at draw time, so the marks follow the axis range in
 * force. The label is then centred on that column by a free function that knows nothing of the
 * plot, and the band's height is added to the clip rectangle so that the labels show.
 */
#include "ChartMarks.h"

#include "ColorConversion.h"

#include <algorithm>
#include <cmath>

int MarkLabelBandHeight(const QFont &font) {
    return QFontMetrics(font).height() + 2;
}

double MarkLabelCentre(double markPx, double widthPx, double leftPx, double rightPx) {
    // A label as wide as the area or wider is centred on it. This also keeps the bounds of the
    // clamp below in order, which std::clamp requires.
    if (rightPx - leftPx <= widthPx)
        return (leftPx + rightPx) / 2.0;
    // On an area from 0 to 100 a label 40 wide may be centred from 20 to 80, so a mark at 95 gets
    // its label at 80.
    return std::clamp(markPx, leftPx + widthPx / 2.0, rightPx - widthPx / 2.0);
}

TChartMarks::TChartMarks(QCustomPlot *plot) : QCPLayerable(plot) {}

// The plot area and the labels' band above it.
QRect TChartMarks::clipRect() const {
    const QRect area = mParentPlot->axisRect()->rect();
    return area.adjusted(0, -MarkLabelBandHeight(mParentPlot->font()), 0, 0);
}

void TChartMarks::applyDefaultAntialiasingHint(QCPPainter *painter) const {
    painter->setAntialiasing(false);
}

void TChartMarks::draw(QCPPainter *painter) {
    if (marks_.empty())
        return;
    const QRect area = mParentPlot->axisRect()->rect();
    const QCPAxis *axis = mParentPlot->xAxis;
    QFont struckFont = mParentPlot->font();
    struckFont.setStrikeOut(true);
    const QFontMetrics metrics(mParentPlot->font());
    for (const TChartMark &mark : marks_) {
        const QColor colour = ToQColor(mark.colour.value_or(color_));
        painter->setPen(QPen(colour, lineWidth_, Qt::DotLine));
        const double px = std::round(axis->coordToPixel(mark.x));
        painter->drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        if (mark.label.empty())
            continue;
        const QString text = QString::fromStdString(mark.label);
        const int width = metrics.horizontalAdvance(text);
        // The + 1 turns the last column inside the area into its right edge, as the function works
        // with edges.
        const double centre = MarkLabelCentre(px, width, area.left(), area.right() + 1);
        painter->setPen(colour);
        painter->setFont(mark.struckThrough ? struckFont : mParentPlot->font());
        // The baseline lies the descent and 2 pixels above the area; with the ascent over it the
        // text just fills the band's height.
        painter->drawText(QPointF(std::round(centre - width / 2.0), area.top() - metrics.descent() - 2),
                          text);
    }
}
