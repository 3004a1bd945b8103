#pragma once
// The two charts' views of a table: intensity against the screen position in millimetres, or
// against the angle in degrees. A table's plotted points are its points from the second on
// whose value and view value are finite (a position far enough out for x * 1000 to overflow
// could be neither scaled to nor drawn).
#include "Chart.h"
#include "PlotValues.h"
#include "Setup.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

enum class TChartView { Position, Angle };

// The table's angles are those of the setup it was computed for: in degrees they are
// AngleDegrees(x, D) of that setup, bit for bit, without an atan per point.
inline double ChartValueOf(const TIntensityTable &table, std::size_t i, TChartView view) {
    return view == TChartView::Position ? PositionMm(table.x[i])
                                        : AngleDegreesFromRadians(table.theta[i]);
}

// The screen position (m) of a value of the view's axis: millimetres, or an angle in degrees
// seen from D metres; beyond +-90 degrees the whole side of the screen.
inline double ScreenPositionOf(double value, TChartView view, double D) {
    if (view == TChartView::Position)
        return MetresFromMm(value);
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    if (value <= -90.0)
        return -Infinity;
    if (value >= 90.0)
        return Infinity;
    return D * std::tan(value / DegreesPerRadian);
}

// Point i of the table in the view; none when the chart cannot show it.
inline std::optional<TChartPoint> TablePoint(const TIntensityTable &table, std::size_t i,
                                             TChartView view) {
    const double x = ChartValueOf(table, i, view);
    if (std::isfinite(x) && std::isfinite(table.I[i]))
        return TChartPoint{x, table.I[i]};
    return std::nullopt;
}
