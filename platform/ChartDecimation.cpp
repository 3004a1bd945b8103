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

    std::vector<std::size_t> kept;
    if (begin > drawnFirst)
        kept.push_back(begin - 1);
    for (std::size_t first = begin; first < end;) {
        const double column = columnOf(x[first]);
        std::size_t lowest = first, highest = first, next = first + 1;
        for (; next < end && columnOf(x[next]) == column; ++next) {
            if (y[next] < y[lowest])
                lowest = next;
            if (y[next] > y[highest])
                highest = next;
        }
        AppendInOrder(kept, {first, lowest, highest, next - 1});
        first = next;
    }
    if (end < drawnEnd)
        kept.push_back(end);
    return kept;
}
