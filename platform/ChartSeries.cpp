/*
 * Keeps a line's points in two parallel arrays ordered by x, with a running y extent, and
 * optionally an exact drawing computed from a function. Edits go through the change flag, while
 * the extremes of the exact drawing are computed on demand and cached.
 */
#include "ChartSeries.h"

#include "Chart.h"
#include "ChartColumnExtremes.h"

#include <algorithm>
#include <utility>

TLineSeries::TLineSeries(TChart &chart, TChartChangeFlag &changes, std::string title, TColor color,
                         const TSeriesPen &pen, bool scalesAxes)
    : chart_(chart), changes_(changes), title_(std::move(title)), color_(color), pen_(pen),
      scalesAxes_(scalesAxes) {}

void TLineSeries::SetSeriesColor(TColor color) {
    color_ = color;
    changes_.Note();
}

void TLineSeries::SetPen(const TSeriesPen &pen) {
    pen_ = pen;
    changes_.Note();
}

void TLineSeries::Clear() {
    x_.clear();
    y_.clear();
    yExtent_ = {};
    changes_.Note();
}

void TLineSeries::InsertXY(double x, double y) {
    // Equal x values keep their order of arrival: inserting 2 into 1, 2, 2, 3 gives index 3. Both
    // arrays must use the same index.
    const auto at = std::upper_bound(x_.begin(), x_.end(), x) - x_.begin();
    x_.insert(x_.begin() + at, x);
    y_.insert(y_.begin() + at, y);
    yExtent_.Include(y);
    changes_.Note();
}

void TLineSeries::GetCursorValues(double &x, double &y) const {
    chart_.GetCursorValues(x, y);
}

struct TLineSeries::TExtremesCache {
    std::vector<TChartColumnSpan> spans;
    std::vector<TChartColumnExtremes> extremes;
};

void TLineSeries::SetExactDrawing(std::optional<TChartExactDrawing> exact) {
    if (!exact && !exact_)
        return;
    exact_ = exact ? std::make_shared<const TChartExactDrawing>(std::move(*exact)) : nullptr;
    // A fresh cache per drawing, or equal spans would return the old function's extremes.
    extremesCache_ = exact_ ? std::make_shared<TExtremesCache>() : nullptr;
    changes_.Note();
}

TChartExtent TLineSeries::DrawnYExtent() const {
    if (!exact_ || yExtent_.empty)
        return yExtent_;
    // Scaling the two ends is enough to bound all scaled points: -1 to 4 with scale 2 and top 10
    // gives -2 to 10.
    TChartExtent drawn;
    drawn.Include(yExtent_.minimum * exact_->scale);
    drawn.Include(yExtent_.maximum * exact_->scale);
    drawn.Include(exact_->top);
    return drawn;
}

// Needs an exact drawing to be set, as both pointers are null otherwise.
const std::vector<TChartColumnExtremes> &
TLineSeries::ColumnExtremes(const std::vector<TChartColumnSpan> &spans) const {
    TExtremesCache &cache = *extremesCache_;
    if (cache.spans != spans || cache.extremes.size() != spans.size()) {
        cache.extremes = exact_->columns ? exact_->columns(spans)
                                         : std::vector<TChartColumnExtremes>(spans.size());
        // Callers get one entry per span even if the function returned fewer.
        cache.extremes.resize(spans.size());
        cache.spans = spans;
    }
    return cache.extremes;
}
