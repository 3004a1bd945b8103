#pragma once
// A series drawn from its function as well as from its points: at every flush the chart asks
// the function for each visible device pixel column's lowest and highest value inside the
// column, and draws those the series' own points in that column do not reach. Where the
// points already draw the column's pixels nothing changes, so a curve its points resolve
// keeps its pixels; where they step over a narrow maximum, the maximum is drawn all the same.
// The series' own points may be drawn scaled, so that the curve's true largest value, which
// its points may have missed, is the top its values are measured against.
#include "ChartDecimation.h"
#include "ChartPoint.h"

#include <functional>
#include <optional>
#include <vector>

// One device column's span of bottom axis values.
struct TChartColumnSpan {
    double lower, upper;
    bool operator==(const TChartColumnSpan &) const = default;
};

// A column's lowest and highest point where they lie inside it (see SpanExtremes in the
// model: at the column's ends the line to the next column draws the value).
struct TChartColumnExtremes {
    std::optional<TChartPoint> low, high;
};

using TChartColumnSource =
    std::function<std::vector<TChartColumnExtremes>(const std::vector<TChartColumnSpan> &)>;

struct TChartExactDrawing {
    double scale = 1.0;         // the series' own points are drawn at y * scale
    double top = 0.0;           // the largest value drawn: the automatic range includes it
    TChartColumnSource columns; // the columns' extremes, in drawn values
};

// The spans of the device columns first to last.
std::vector<TChartColumnSpan> DeviceColumnSpans(const TChartColumns &columns, int first, int last);

// Adds to points (ascending x, in drawn values) each column's extreme whose device row lies
// beyond the rows of the points already in its column, or every extreme of a column without
// points; the points stay ascending. spans[k] is device column first + k.
void MergeColumnExtremes(std::vector<TChartPoint> &points, const TChartColumns &columns, int first,
                         const std::vector<TChartColumnExtremes> &extremes,
                         const std::function<double(double)> &deviceRowOf);
