#pragma once
// One line series of a chart: its points in ascending x order, its title, colour and pen.
// Every change is noted in the chart's change flag, to be handed to QCustomPlot at the
// chart's next flush.
#include "ChartAxisRange.h"
#include "ChartChangeFlag.h"
#include "ChartColumnExtremes.h"
#include "ChartPoint.h"
#include "ColorType.h"
#include "SeriesPen.h"
#include "UnzeroedAllocator.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TChart;

class TLineSeries {
public:
    // An overlay series (scalesAxes false) neither widens the automatic axis ranges nor counts
    // as the chart's data.
    TLineSeries(TChart &chart, TChartChangeFlag &changes, std::string title, TColor color,
                const TSeriesPen &pen, bool scalesAxes);

    const std::string &Title() const { return title_; }
    TColor SeriesColor() const { return color_; }
    // Recolours the whole line, points already added included; the pen stays.
    void SetSeriesColor(TColor color);
    const TSeriesPen &Pen() const { return pen_; }
    bool ScalesAxes() const { return scalesAxes_; }
    // Redraws the whole line with the pen's width and style, in the series colour.
    void SetPen(const TSeriesPen &pen);

    void Clear();
    // x values are kept ascending: a point with the largest x so far is appended, any other
    // one inserted.
    void AddXY(double x, double y);
    // Adds point(i) for i = 0 .. count - 1, in that order, exactly as AddXY would one by one; an
    // empty point(i) adds nothing. In one pass with room made once: a plot adds thousands of
    // points per step.
    template <typename TPointAt> void AddXYs(std::size_t count, TPointAt point);

    int Count() const { return static_cast<int>(x_.size()); }
    double XValue(int index) const { return x_[static_cast<std::size_t>(index)]; }
    double YValue(int index) const { return y_[static_cast<std::size_t>(index)]; }
    std::span<const double> XValues() const { return x_; }
    std::span<const double> YValues() const { return y_; }
    // The smallest and largest y of all points.
    const TChartExtent &YExtent() const { return yExtent_; }

    // Drawn from its function too (ChartColumnExtremes.h); none draws the points alone.
    void SetExactDrawing(std::optional<TChartExactDrawing> exact);
    const TChartExactDrawing *ExactDrawing() const { return exact_.get(); }
    // The values drawn: the points' y scaled, and the exact drawing's top.
    TChartExtent DrawnYExtent() const;
    // The exact drawing's extremes of the columns, asked of its function only when the spans
    // differ from the last ones asked for.
    const std::vector<TChartColumnExtremes> &
    ColumnExtremes(const std::vector<TChartColumnSpan> &spans) const;

    // The current mouse position over the chart in the values of its axes.
    void GetCursorValues(double &x, double &y) const;

private:
    void InsertXY(double x, double y);

    TChart &chart_;
    TChartChangeFlag &changes_;
    std::string title_;
    TColor color_;
    TSeriesPen pen_;
    bool scalesAxes_;
    std::vector<double, TUnzeroedAllocator<double>> x_, y_;
    TChartExtent yExtent_;
    std::shared_ptr<const TChartExactDrawing> exact_;
    struct TExtremesCache;
    std::shared_ptr<TExtremesCache> extremesCache_;
};

// The points in order of x are written after the last one, into room made for all of them;
// from the first one out of order on, each is inserted where it belongs.
template <typename TPointAt> void TLineSeries::AddXYs(std::size_t count, TPointAt point) {
    const std::size_t start = x_.size();
    x_.resize(start + count);
    y_.resize(start + count);
    double *const xs = x_.data();
    double *const ys = y_.data();
    std::size_t end = start;
    TChartExtent appended; // kept in registers through the loop
    std::size_t i = 0;
    for (; i < count; ++i) {
        const std::optional<TChartPoint> p = point(i);
        if (!p)
            continue;
        if (end > 0 && !(p->x >= xs[end - 1]))
            break;
        xs[end] = p->x;
        ys[end] = p->y;
        ++end;
        appended.Include(p->y);
    }
    x_.resize(end);
    y_.resize(end);
    yExtent_.Include(appended);
    bool changed = end > start;
    for (; i < count; ++i) {
        if (const std::optional<TChartPoint> p = point(i)) {
            changed = true;
            AddXY(p->x, p->y);
        }
    }
    if (changed)
        changes_.Note();
}

// Inline: the plotting adds thousands of points per step.
inline void TLineSeries::AddXY(double x, double y) {
    if (x_.empty() || x >= x_.back()) {
        x_.push_back(x);
        y_.push_back(y);
        yExtent_.Include(y);
        changes_.Note();
    } else {
        InsertXY(x, y);
    }
}
