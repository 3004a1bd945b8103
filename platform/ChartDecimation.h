#pragma once
// Thins a line to the points that decide its pixels, so that drawing stays fast for curves
// with far more points than the plot area has pixel columns.
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

// The plot area's pixel columns: x == lower lies on its left edge, at left logical pixels,
// x == upper on its right edge, width logical pixels further right. Columns are device pixels,
// ratio of them to a logical pixel, as the line's segment ends are rounded to them (offset
// 0.5 where the ends lie on pixel centres, see ChartDeviceGrid.h). A pen reaches edgeColumns
// device pixels beyond a point.
struct TChartColumns {
    double lower = 0.0;
    double upper = 1.0;
    int width = 0;
    double edgeColumns = 2.0;
    double left = 0.0;
    double ratio = 1.0;
    double offset = 0.0;
};

// Whether the columns can be told apart: a plot area of some width over a finite range.
bool UsableColumns(const TChartColumns &columns);

// The device column a value of the bottom axis falls in: as QCustomPlot computes its pixel,
// rounded as the aliased segment ends are. Inline: the thinning asks it of every point.
inline double DeviceColumnOf(const TChartColumns &columns, double value) {
    const double logical =
        (value - columns.lower) / (columns.upper - columns.lower) * columns.width + columns.left;
    return std::floor(logical * columns.ratio - columns.offset + 0.5);
}

// Indices, ascending, of the points to draw. The chart draws aliased segments whose ends are
// rounded to whole pixels, so all points whose x rounds to the same pixel lie on one vertical
// line there, and its first, lowest, highest and last point draw exactly the same pixels as all
// of them; those are kept for each such column. Columns up to edgeColumns beyond the plot area
// count as visible, since a wide pen reaches into the plot from there; further out only the
// nearest point on each side is kept, so the line still enters the plot along the right
// segment. QCustomPlot draws from the last point left of the range lower..upper to the first
// point right of it: those two are always kept, and what lies beyond them never. x must be
// ascending. Without usable columns every point is kept.
std::vector<std::size_t> DecimateToPixelColumns(std::span<const double> x,
                                                std::span<const double> y,
                                                const TChartColumns &columns);
