/*
 * Converts device columns to ranges of axis values, and merges the extremes found in those ranges
 * into a series' points. Both functions count columns from the same first one, so extremes[k] has
 * to belong to the span at index k. Rows grow downwards, so a higher value has a smaller row.
 */
#include "ChartColumnExtremes.h"

#include <algorithm>
#include <cmath>

namespace {

struct TColumnRows {
    double highest, lowest; // device rows: the highest value has the smallest row
};

} // namespace

std::vector<TChartColumnSpan> DeviceColumnSpans(const TChartColumns &columns, int first, int last) {
    const double perLogical = (columns.upper - columns.lower) / columns.width;
    // Inverts the mapping from value to device pixel. With range 0 to 10, left 20, width 100,
    // ratio 2 and offset 0, device 60 is logical 30 and value 1.0; its column spans 0.975 to
    // 1.025.
    const auto valueAt = [&](double device) {
        const double logical = (device + columns.offset) / columns.ratio;
        return columns.lower + (logical - columns.left) * perLogical;
    };
    std::vector<TChartColumnSpan> spans;
    for (int column = first; column <= last; ++column)
        spans.push_back({valueAt(column - 0.5), valueAt(column + 0.5)});
    return spans;
}

void MergeColumnExtremes(std::vector<TChartPoint> &points, const TChartColumns &columns, int first,
                         const std::vector<TChartColumnExtremes> &extremes,
                         const std::function<double(double)> &deviceRowOf) {
    std::vector<TChartPoint> added;
    std::size_t next = 0; // the first point not left of the current column
    for (std::size_t k = 0; k < extremes.size(); ++k) {
        const double column = first + static_cast<double>(k);
        while (next < points.size() && DeviceColumnOf(columns, points[next].x) < column)
            ++next;
        std::optional<TColumnRows> rows;
        for (std::size_t i = next; i < points.size() && DeviceColumnOf(columns, points[i].x) == column;
             ++i) {
            const double row = deviceRowOf(points[i].y);
            rows = rows ? TColumnRows{std::min(rows->highest, row), std::max(rows->lowest, row)}
                        : TColumnRows{row, row};
        }
        const TChartColumnExtremes &extreme = extremes[k];
        // The comparison is strict: with own points up to row 40, a high at row 37 is added and
        // one at row 40 is not.
        if (extreme.high && (!rows || deviceRowOf(extreme.high->y) < rows->highest))
            added.push_back(*extreme.high);
        if (extreme.low && (!rows || deviceRowOf(extreme.low->y) > rows->lowest))
            added.push_back(*extreme.low);
    }
    if (added.empty())
        return;
    const auto byX = [](const TChartPoint &a, const TChartPoint &b) { return a.x < b.x; };
    // Within a column the high was appended before the low, whatever their x, so the additions
    // need sorting before the merge.
    std::sort(added.begin(), added.end(), byX);
    const std::size_t middle = points.size();
    points.insert(points.end(), added.begin(), added.end());
    std::inplace_merge(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(middle),
                       points.end(), byX);
}
