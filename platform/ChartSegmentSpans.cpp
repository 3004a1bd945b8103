#include "ChartSegmentSpans.h"

#include "ChartDevicePixels.h"
#include "VectorState.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

// Beyond this many shapes (a curve of unusually many slopes) the shapes start anew.
constexpr std::size_t MostShapes = 20000;
// Verticals longer than this are the shape of a one-pixel vertical stretched.
constexpr int LongestRasterisedVertical = 8;

std::int64_t ShapeKey(int dx, int dy) {
    return (std::int64_t(dx) << 32) ^ std::int64_t(std::uint32_t(dy));
}

bool OneRunPerColumn(const auto &runs) {
    for (std::size_t i = 1; i < runs.size(); ++i) {
        if (runs[i].column == runs[i - 1].column)
            return false;
    }
    return true;
}

} // namespace

bool TChartSegmentSpans::Spannable(const QPen &pen) {
    return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
           pen.color().alpha() == 255 && !pen.isCosmetic();
}

void TChartSegmentSpans::SetPen(const QPen &pen, double deviceWidth, double offset) {
    if (pen.capStyle() != pen_.capStyle() || pen.joinStyle() != pen_.joinStyle() ||
        deviceWidth != deviceWidth_ || offset != offset_)
        ForgetShapes();
    pen_ = pen;
    deviceWidth_ = deviceWidth;
    offset_ = offset;
}

// The one segment from a grid place to another dx, dy device pixels away, drawn as the line
// draws it, read back column by column.
std::vector<TChartSegmentSpans::TRun> TChartSegmentSpans::Rasterised(int dx, int dy) const {
    const int margin = int(std::ceil(deviceWidth_)) + 2;
    const int startX = margin + std::max(0, -dx), startY = margin + std::max(0, -dy);
    QImage picture(std::abs(dx) + 2 * margin + 1, std::abs(dy) + 2 * margin + 1,
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QPen pen = pen_;
    pen.setColor(Qt::black);
    pen.setWidthF(deviceWidth_);
    painter.setPen(pen);
    const QPointF start(startX + offset_, startY + offset_);
    painter.drawLine(QLineF(start, start + QPointF(dx, dy)));
    painter.end();
    std::vector<TRun> runs;
    const QRgb ink = QColor(Qt::black).rgb();
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) != ink)
                continue;
            int last = y;
            while (last + 1 < picture.height() && picture.pixel(x, last + 1) == ink)
                ++last;
            runs.push_back({x - startX, y - startY, last - startY});
            y = last;
        }
    }
    return runs;
}

void TChartSegmentSpans::ForgetShapes() {
    shapes_.clear();
    std::fill(nearShapes_.begin(), nearShapes_.end(), nullptr);
}

const std::vector<TChartSegmentSpans::TRun> &TChartSegmentSpans::Shape(int dx, int dy) {
    if (std::abs(dx) > NearColumns || std::abs(dy) > NearRows)
        return FoundShape(dx, dy);
    const std::vector<TRun> *&near =
        nearShapes_[std::size_t((dx + NearColumns) * (2 * NearRows + 1) + dy + NearRows)];
    if (!near)
        near = &FoundShape(dx, dy);
    return *near;
}

// A long vertical covers its columns from the start's cap to the end's: the rows of a
// one-pixel vertical, its end moved on (a segment's pixels do not depend on its direction).
const std::vector<TChartSegmentSpans::TRun> &TChartSegmentSpans::FoundShape(int dx, int dy) {
    const auto found = shapes_.find(ShapeKey(dx, dy));
    if (found != shapes_.end())
        return found->second;
    if (shapes_.size() >= MostShapes)
        ForgetShapes();
    std::vector<TRun> shape;
    if (dx == 0 && std::abs(dy) > LongestRasterisedVertical) {
        std::vector<TRun> unit = Shape(0, 1); // a copy: the insertion below may rehash
        if (OneRunPerColumn(unit)) {
            for (TRun &run : unit) {
                if (dy > 0)
                    run.bottom += dy - 1;
                else
                    run = {run.column, run.top + dy, run.bottom - 1};
            }
            shape = std::move(unit);
        } else {
            shape = Rasterised(dx, dy);
        }
    } else {
        shape = Rasterised(dx, dy);
    }
    return shapes_.emplace(ShapeKey(dx, dy), std::move(shape)).first->second;
}

void TChartSegmentSpans::AddRun(int column, int top, int bottom) {
    TOpenRun &open = open_[std::size_t(column - firstColumn_)];
    if (open.bottom < open.top) {
        open = {top, bottom};
        return;
    }
    if (top <= open.bottom + 1 && bottom >= open.top - 1) {
        open.top = std::min(open.top, top);
        open.bottom = std::max(open.bottom, bottom);
        return;
    }
    CloseRun(column, open);
    open = {top, bottom};
}

void TChartSegmentSpans::CloseRun(int column, const TOpenRun &run) {
    if (run.bottom >= run.top)
        closed_.emplace_back(column, run.top, 1, run.bottom - run.top + 1);
}

void TChartSegmentSpans::Draw(QPainter &painter, double ratio, const std::vector<QLine> &segments,
                              std::vector<QRect> *filled) {
    if (segments.empty())
        return;
    const int margin = int(std::ceil(deviceWidth_)) + 2;
    int left = segments.front().x1(), right = left;
    for (const QLine &segment : segments) {
        left = std::min({left, segment.x1(), segment.x2()});
        right = std::max({right, segment.x1(), segment.x2()});
    }
    firstColumn_ = left - margin;
    open_.assign(std::size_t(right - left + 2 * margin + 1), TOpenRun{});
    closed_.clear();
    for (const QLine &segment : segments) {
        const QPoint start = segment.p1();
        for (const TRun &run : Shape(segment.dx(), segment.dy()))
            AddRun(start.x() + run.column, start.y() + run.top, start.y() + run.bottom);
    }
    for (std::size_t i = 0; i < open_.size(); ++i)
        CloseRun(firstColumn_ + int(i), open_[i]);
    if (filled)
        filled->insert(filled->end(), closed_.begin(), closed_.end());
    const QColor colour = pen_.color();
    if (const std::optional<TDevicePixels> pixels = TDevicePixels::Of(painter)) {
        pixels->Fill(closed_, colour);
        return;
    }
    // QPainter maps a rectangle to device pixels and rounds its edges, which lie within a
    // rounding error of whole device pixels here.
    for (const QRect &run : closed_)
        painter.fillRect(
            QRectF(run.x() / ratio, run.y() / ratio, run.width() / ratio, run.height() / ratio),
            colour);
    ClearUpperVectorState(); // Qt's solid fill leaves the upper vector halves in use
}
