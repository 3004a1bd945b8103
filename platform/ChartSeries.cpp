#include "ChartSeries.h"

#include "Chart.h"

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
    const auto at = std::upper_bound(x_.begin(), x_.end(), x) - x_.begin();
    x_.insert(x_.begin() + at, x);
    y_.insert(y_.begin() + at, y);
    yExtent_.Include(y);
    changes_.Note();
}

void TLineSeries::GetCursorValues(double &x, double &y) const {
    chart_.GetCursorValues(x, y);
}
