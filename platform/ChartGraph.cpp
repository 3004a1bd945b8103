#include "ChartGraph.h"

#include "ChartDeviceGrid.h"
#include "ChartSegmentSpans.h"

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

// Where the segments' ends lie: on a grid of device pixels, ratio of them to a logical one,
// offset from their corners (ChartDeviceGrid.h), under a pen deviceWidth device pixels wide.
struct TSegmentGrid {
    double ratio = 1.0;
    double offset = 0.0;
    double deviceWidth = 1.0;
};

// Segment ends farther out than this (device pixels) are left to QPainter's stroker, which
// clips them: whole device pixels as ints, and the differences of two, stay far from
// overflowing (a zoomed chart's points outside the plot lie anywhere).
constexpr double SpannedReach = 1 << 20;

bool WithinSpannedReach(QPointF point, const TSegmentGrid &grid) {
    return std::abs(point.x() * grid.ratio) < SpannedReach &&
           std::abs(point.y() * grid.ratio) < SpannedReach;
}

// std::lround for values within SpannedReach, inline: the library's call took a few percent
// of a curve's paint.
int RoundedHalfAway(double v) {
    int whole = int(v);            // towards zero
    const double rest = v - whole; // exact
    if (rest >= 0.5)
        ++whole;
    else if (rest <= -0.5)
        --whole;
    return whole;
}

QPoint GridPlace(QPointF point, const TSegmentGrid &grid) {
    return {RoundedHalfAway(point.x() * grid.ratio - grid.offset),
            RoundedHalfAway(point.y() * grid.ratio - grid.offset)};
}

// Draws the segments: the short ones of a solid opaque pen as filled pixel columns (the same
// pixels), the others through QPainter's stroker. A painter that scales on its own (an export
// at another size) strokes them all.
void DrawSegments(QCPPainter *painter, const TMergedSegments &segments, const TSegmentGrid &grid,
                  TChartSegmentSpans *spans, TChartPixelLog *log) {
    const QPen &pen = painter->pen();
    if (!spans || !TChartSegmentSpans::Spannable(pen) || !painter->worldTransform().isIdentity()) {
        painter->drawLines(segments.others); // QPainter's own: the segment ends stay where they are
        painter->drawLines(segments.verticals);
        if (log)
            log->unlogged = true;
        return;
    }
    std::vector<QLine> spanned;
    spanned.reserve(std::size_t(segments.verticals.size() + segments.others.size()));
    QVector<QLineF> stroked;
    for (const QVector<QLineF> *lines : {&segments.verticals, &segments.others}) {
        for (const QLineF &line : *lines) {
            if (!WithinSpannedReach(line.p1(), grid) || !WithinSpannedReach(line.p2(), grid)) {
                stroked.append(line);
                continue;
            }
            const QPoint from = GridPlace(line.p1(), grid), to = GridPlace(line.p2(), grid);
            if (TChartSegmentSpans::Spannable(from, to))
                spanned.emplace_back(from, to);
            else
                stroked.append(line);
        }
    }
    if (!stroked.isEmpty()) {
        painter->drawLines(stroked);
        if (log)
            log->unlogged = true;
    }
    spans->SetPen(pen, grid.deviceWidth, grid.offset);
    spans->Draw(*painter, grid.ratio, spanned, log ? &log->filled : nullptr);
}

// Segments whose ends fall on the same device pixel are left out: Qt draws such a segment
// wider than its pen, and the segments on either side cover the pixel anyway. So thinning the
// points to the pixel columns still draws exactly the pixels of the whole line.
void DrawOnDeviceGrid(QCPPainter *painter, const QVector<QPointF> &lines, const TDeviceGrid &grid,
                      TChartSegmentSpans &spans) {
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
        DrawSegments(painter, segments, {grid.ratio, grid.offset, grid.deviceWidth}, &spans,
                     nullptr);
        return;
    }
    for (const QPolygonF &run : runs) {
        if (run.size() > 1)
            painter->drawPolyline(run);
    }
}

} // namespace

void TChartGraph::DrawUnlogged() const {
    if (log_)
        log_->unlogged = true;
}

void TChartGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const {
    applyDefaultAntialiasingHint(painter);
    const QPen &pen = painter->pen();
    if (pen.style() == Qt::NoPen || pen.color().alpha() == 0)
        return;
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (painter->antialiasing() || painter->modes().testFlag(QCPPainter::pmVectorized)) {
        DrawUnlogged();
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    if (ratio <= 1.0) {
        // A translucent pen blends every overlap of QCustomPlot's segments once more, which
        // merged segments would not.
        if (pen.style() != Qt::SolidLine || pen.widthF() <= 1.0 || pen.color().alpha() != 255 ||
            painter->modes().testFlag(QCPPainter::pmNoCaching)) {
            DrawUnlogged();
            QCPGraph::drawLinePlot(painter, lines);
            return;
        }
        // QCustomPlot's segments, ends rounded to whole pixels as it rounds them; a repeated
        // point stays, since Qt draws a segment without length as a square of the pen's width.
        const auto toPixel = [](QPointF point) { return QPointF(point.toPoint()); };
        // Below a ratio of 1 those ends are not on device pixels: all of them stroked.
        DrawSegments(painter, MergedSegments(RoundedRuns(lines, toPixel, false)),
                     {1.0, 0.0, pen.widthF()}, ratio == 1.0 ? &spans_ : nullptr, log_);
        return;
    }
    DrawUnlogged();
    const TDeviceGrid grid = DeviceGridFor(pen.widthF(), ratio);
    const QPen original = pen;
    QPen wholePixels = original;
    wholePixels.setWidthF(grid.deviceWidth / ratio);
    painter->setPen(wholePixels);
    DrawOnDeviceGrid(painter, lines, grid, spans_);
    painter->setPen(original);
}
