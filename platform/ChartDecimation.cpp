#include "ChartDecimation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

std::vector<std::size_t> AllIndices(std::size_t count) {
    std::vector<std::size_t> all(count);
    std::iota(all.begin(), all.end(), std::size_t{0});
    return all;
}

void AppendInOrder(std::vector<std::size_t> &kept, std::array<std::size_t, 4> column) {
    std::sort(column.begin(), column.end());
    for (const std::size_t index : column)
        if (kept.empty() || kept.back() != index)
            kept.push_back(index);
}

// The end of the points from first on in first's column. The column of a point never falls
// as x grows (each step of DeviceColumnOf keeps the order), so the points of a column are a run,
// found by a search around the last column's length instead of asking every point's column.
template <typename TColumnOf>
std::size_t ColumnEnd(std::span<const double> xs, std::size_t first, std::size_t end,
                      std::size_t guess, const TColumnOf &columnOf) {
    const double column = columnOf(xs[first]);
    const auto inColumn = [&](double v) { return columnOf(v) == column; };
    std::size_t beyond = std::min(end, first + guess + 1);
    while (beyond < end && inColumn(xs[beyond - 1]))
        beyond = std::min(end, first + 2 * (beyond - first));
    const auto from = xs.begin() + static_cast<std::ptrdiff_t>(first + 1);
    const auto to = xs.begin() + static_cast<std::ptrdiff_t>(beyond);
    return static_cast<std::size_t>(std::partition_point(from, to, inColumn) - xs.begin());
}

} // namespace

bool UsableColumns(const TChartColumns &columns) {
    return columns.width > 0 && std::isfinite(columns.lower) && std::isfinite(columns.upper) &&
           columns.upper > columns.lower;
}

std::vector<std::size_t> DecimateToPixelColumns(std::span<const double> x,
                                                std::span<const double> y,
                                                const TChartColumns &columns) {
    const std::size_t count = std::min(x.size(), y.size());
    if (!UsableColumns(columns))
        return AllIndices(count);

    const auto columnOf = [&](double value) { return DeviceColumnOf(columns, value); };
    const double firstVisible = columnOf(columns.lower) - columns.edgeColumns;
    const double beyondVisible = columnOf(columns.upper) + columns.edgeColumns;
    const auto xs = x.first(count);
    auto begin = static_cast<std::size_t>(
        std::partition_point(xs.begin(), xs.end(),
                             [&](double v) { return columnOf(v) < firstVisible; }) -
        xs.begin());
    auto end = static_cast<std::size_t>(
        std::partition_point(xs.begin() + static_cast<std::ptrdiff_t>(begin), xs.end(),
                             [&](double v) { return columnOf(v) < beyondVisible; }) -
        xs.begin());

    // QCustomPlot draws a graph from its last point left of the axis range to its first point
    // right of it, whatever lies beyond: those two are kept as they are, the rest beyond them
    // is left out, as it would not be drawn.
    const auto firstAtOrRight = static_cast<std::size_t>(
        std::lower_bound(xs.begin(), xs.end(), columns.lower) - xs.begin());
    const std::size_t drawnFirst = firstAtOrRight > 0 ? firstAtOrRight - 1 : 0;
    const auto firstRight = static_cast<std::size_t>(
        std::upper_bound(xs.begin(), xs.end(), columns.upper) - xs.begin());
    const std::size_t drawnEnd = std::min(count, firstRight + 1);
    begin = std::max(begin, drawnFirst);
    end = std::min(std::max(end, begin), drawnEnd);

    std::vector<std::size_t> kept; // up to four points a column, and the two beyond
    kept.reserve(std::size_t(std::min(double(end - begin), 4.0 * (beyondVisible - firstVisible))) +
                 2);
    if (begin > drawnFirst)
        kept.push_back(begin - 1);
    std::size_t lastColumnPoints = 1;
    for (std::size_t first = begin; first < end;) {
        const std::size_t next = ColumnEnd(xs, first, end, lastColumnPoints, columnOf);
        std::size_t lowest = first, highest = first;
        for (std::size_t i = first + 1; i < next; ++i) {
            if (y[i] < y[lowest])
                lowest = i;
            if (y[i] > y[highest])
                highest = i;
        }
        AppendInOrder(kept, {first, lowest, highest, next - 1});
        lastColumnPoints = next - first;
        first = next;
    }
    if (end < drawnEnd)
        kept.push_back(end);
    return kept;
}
