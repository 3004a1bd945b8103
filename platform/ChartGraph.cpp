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

// The line's unbroken runs between the points that are not points (gaps), each point on its
// device pixel; a point on the same device pixel as the one before it is left out.
QVector<QPolygonF> DevicePixelRuns(const QVector<QPointF> &lines, double ratio) {
    QVector<QPolygonF> runs(1);
    for (const QPointF &point : lines) {
        if (!IsPoint(point)) {
            if (!runs.back().isEmpty())
                runs.append(QPolygonF());
            continue;
        }
        const QPointF onPixel = OnDevicePixel(point, ratio);
        if (runs.back().isEmpty() || runs.back().back() != onPixel)
            runs.back().append(onPixel);
    }
    return runs;
}

QVector<QLineF> Segments(const QVector<QPolygonF> &runs) {
    QVector<QLineF> segments;
    for (const QPolygonF &run : runs) {
        for (qsizetype i = 1; i < run.size(); ++i)
            segments.append({run[i - 1], run[i]});
    }
    return segments;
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
    const QVector<QPolygonF> runs = DevicePixelRuns(lines, ratio);
    const QVector<QLineF> segments = Segments(runs);
    if (segments.isEmpty()) {
        if (!lines.isEmpty() && IsPoint(lines.front())) {
            const QPointF only = OnDevicePixel(lines.front(), ratio); // the whole line on one pixel
            const QLineF dot(only, only);
            painter->drawLines(&dot, 1);
        }
        return;
    }
    // A solid line goes as separate segments, as QCustomPlot draws it; a dash pattern has to
    // run on along each unbroken run, which only a polyline does.
    if (painter->pen().style() == Qt::SolidLine) {
        painter->drawLines(segments); // QPainter's own: the segment ends stay where they are
        return;
    }
    for (const QPolygonF &run : runs) {
        if (run.size() > 1)
            painter->drawPolyline(run);
    }
}
