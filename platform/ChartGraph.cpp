#include "ChartGraph.h"

#include "ChartDeviceGrid.h"
#include "VectorState.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

// The point moved to the nearest place of the device grid, in logical coordinates.
QPointF OnDevicePixel(QPointF point, const TDeviceGrid &grid) {
    return {DeviceGridPlace(point.x(), grid) / grid.ratio,
            DeviceGridPlace(point.y(), grid) / grid.ratio};
}

bool IsPoint(QPointF point) {
    return !std::isnan(point.x()) && !std::isnan(point.y());
}

// The line's unbroken runs between the points that are not points (gaps), each point moved by
// the given rounding; with dropRepeats a point that rounds to the one before it is left out.
template <typename TRound>
QVector<QPolygonF> RoundedRuns(const QVector<QPointF> &lines, TRound round, bool dropRepeats) {
    QVector<QPolygonF> runs(1);
    for (const QPointF &point : lines) {
        if (!IsPoint(point)) {
            if (!runs.back().isEmpty())
                runs.append(QPolygonF());
            continue;
        }
        const QPointF rounded = round(point);
        if (!dropRepeats || runs.back().isEmpty() || runs.back().back() != rounded)
            runs.back().append(rounded);
    }
    return runs;
}

// The segments of the runs, with each stretch of consecutive points on one pixel column drawn
// as a single vertical segment from its lowest to its highest point. With the segment ends on
// whole pixels and a pen wider than one pixel, every segment is a rectangle on whole pixels,
// and that one segment covers exactly the pixels of the stretch's own segments; the segments
// into and out of the stretch stay as they are. Thinned curves have up to four points in a
// column, whose three segments overlap: drawing one instead saves most of the line's cost.
struct TMergedSegments {
    QVector<QLineF> verticals; // from the lowest to the highest point of a column
    QVector<QLineF> others;
};

TMergedSegments MergedSegments(const QVector<QPolygonF> &runs) {
    TMergedSegments segments;
    for (const QPolygonF &run : runs) {
        for (qsizetype first = 0; first < run.size();) {
            qsizetype last = first;
            double lowest = run[first].y(), highest = lowest;
            while (last + 1 < run.size() && run[last + 1].x() == run[first].x()) {
                ++last;
                lowest = std::min(lowest, run[last].y());
                highest = std::max(highest, run[last].y());
            }
            if (last > first)
                segments.verticals.append({{run[first].x(), lowest}, {run[first].x(), highest}});
            if (last + 1 < run.size())
                segments.others.append({run[last], run[last + 1]});
            first = last + 1;
        }
    }
    return segments;
}

// The pen's width in device pixels when the vertical segments can be filled as rectangles: a
// solid pen an even number of device pixels wide, on a whole pixel ratio. Qt then covers the
// pixels whose centres lie within half the width of the segment, its square caps included,
// and filling that rectangle costs far less than rasterising a line row by row.
std::optional<int> RectangleWidth(const QPen &pen, double ratio) {
    const double width = pen.widthF() * ratio;
    if (pen.style() != Qt::SolidLine || pen.capStyle() != Qt::SquareCap ||
        ratio != std::floor(ratio) || width != std::floor(width) || int(width) % 2 != 0)
        return std::nullopt;
    return int(width);
}

// Fills the pixels a vertical segment with ends on device pixels covers. QPainter's fillRect
// fills a rectangle on whole device pixels row by row; drawRects would rasterise it like a line.
void FillVerticals(QPainter &painter, const QVector<QLineF> &verticals, int width, double ratio,
                   const QColor &colour) {
    const double half = width / 2 / ratio;
    for (const QLineF &vertical : verticals) {
        const double top = std::min(vertical.y1(), vertical.y2());
        const double bottom = std::max(vertical.y1(), vertical.y2());
        painter.fillRect(QRectF(QPointF(vertical.x1() - half, top - half),
                                QPointF(vertical.x1() + half, bottom + half)),
                         colour);
    }
    ClearUpperVectorState(); // Qt's solid fill leaves the upper vector halves in use
}

// Draws the segments, the vertical ones as filled rectangles where that covers the same pixels.
void DrawSegments(QCPPainter *painter, TMergedSegments segments, double ratio) {
    const QPen &pen = painter->pen();
    const std::optional<int> width = RectangleWidth(pen, ratio);
    if (!width)
        segments.others.append(segments.verticals);
    painter->drawLines(segments.others); // QPainter's own: the segment ends stay where they are
    if (width)
        FillVerticals(*painter, segments.verticals, *width, ratio, pen.color());
}

// Segments whose ends fall on the same device pixel are left out: Qt draws such a segment
// wider than its pen, and the segments on either side cover the pixel anyway. So thinning the
// points to the pixel columns still draws exactly the pixels of the whole line.
void DrawOnDeviceGrid(QCPPainter *painter, const QVector<QPointF> &lines, const TDeviceGrid &grid) {
    const QPen &pen = painter->pen();
    const QVector<QPolygonF> runs = RoundedRuns(
        lines, [&grid](QPointF point) { return OnDevicePixel(point, grid); }, true);
    TMergedSegments segments = MergedSegments(runs);
    if (segments.verticals.isEmpty() && segments.others.isEmpty()) {
        if (!lines.isEmpty() && IsPoint(lines.front())) {
            const QPointF only = OnDevicePixel(lines.front(), grid); // the whole line on one pixel
            const QLineF dot(only, only);
            painter->drawLines(&dot, 1);
        }
        return;
    }
    // A solid line goes as separate segments, as QCustomPlot draws it; a dash pattern has to
    // run on along each unbroken run, which only a polyline does.
    if (pen.style() == Qt::SolidLine) {
        DrawSegments(painter, std::move(segments), grid.ratio);
        return;
    }
    for (const QPolygonF &run : runs) {
        if (run.size() > 1)
            painter->drawPolyline(run);
    }
}

} // namespace

void TChartGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const {
    applyDefaultAntialiasingHint(painter);
    const QPen &pen = painter->pen();
    if (pen.style() == Qt::NoPen || pen.color().alpha() == 0)
        return;
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (painter->antialiasing() || painter->modes().testFlag(QCPPainter::pmVectorized)) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    if (ratio <= 1.0) {
        // A translucent pen blends every overlap of QCustomPlot's segments once more, which
        // merged segments would not.
        if (pen.style() != Qt::SolidLine || pen.widthF() <= 1.0 || pen.color().alpha() != 255 ||
            painter->modes().testFlag(QCPPainter::pmNoCaching)) {
            QCPGraph::drawLinePlot(painter, lines);
            return;
        }
        // QCustomPlot's segments, ends rounded to whole pixels as it rounds them; a repeated
        // point stays, since Qt draws a segment without length as a square of the pen's width.
        const auto toPixel = [](QPointF point) { return QPointF(point.toPoint()); };
        DrawSegments(painter, MergedSegments(RoundedRuns(lines, toPixel, false)), 1.0);
        return;
    }
    const TDeviceGrid grid = DeviceGridFor(pen.widthF(), ratio);
    const QPen original = pen;
    QPen wholePixels = original;
    wholePixels.setWidthF(grid.deviceWidth / ratio);
    painter->setPen(wholePixels);
    DrawOnDeviceGrid(painter, lines, grid);
    painter->setPen(original);
}
