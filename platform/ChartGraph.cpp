#include "ChartGraph.h"

#include <cmath>

namespace {

// The point moved to the nearest device pixel, rounding halves up as QCustomPlot does.
QPointF OnDevicePixel(QPointF point, double ratio) {
    return {std::floor(point.x() * ratio + 0.5) / ratio,
            std::floor(point.y() * ratio + 0.5) / ratio};
}

bool IsPoint(QPointF point) {
    return !std::isnan(point.x()) && !std::isnan(point.y());
}

} // namespace

void TChartGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const {
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (ratio <= 1.0 || painter->antialiasing() ||
        painter->modes().testFlag(QCPPainter::pmVectorized)) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    if (painter->pen().style() == Qt::NoPen)
        return;
    // Segments whose ends fall on the same device pixel are left out: Qt draws such a segment
    // wider than its pen, and the segments on either side cover the pixel anyway. So thinning
    // the points to the pixel columns still draws exactly the pixels of the whole line.
    QVector<QLineF> segments;
    segments.reserve(lines.size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!IsPoint(lines[i - 1]) || !IsPoint(lines[i]))
            continue;
        const QLineF segment(OnDevicePixel(lines[i - 1], ratio), OnDevicePixel(lines[i], ratio));
        if (segment.p1() != segment.p2())
            segments.append(segment);
    }
    if (segments.isEmpty() && !lines.isEmpty() && IsPoint(lines.front())) {
        const QPointF only = OnDevicePixel(lines.front(), ratio); // the whole line on one pixel
        segments.append({only, only});
    }
    painter->drawLines(segments); // QPainter's own: the segment ends stay where they are
}
