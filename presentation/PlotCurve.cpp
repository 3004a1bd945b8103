#include "PlotCurve.h"

#include "Chart.h"
#include "Colors.h"
#include "PlotValues.h"
#include "Setup.h"
#include "VectorState.h"
#include "WavelengthColour.h"

#include <cmath>
#include <optional>

namespace {

// A point whose value is not finite (a position far enough out for x * 1000 to overflow) is
// left out: the chart could neither scale its axes to it nor draw it.
std::optional<TChartPoint> FinitePoint(double x, double y) {
    if (std::isfinite(x) && std::isfinite(y))
        return TChartPoint{x, y};
    return std::nullopt;
}

void ColourSeries(TLineSeries &series, double wavelengthNm, bool blackOnly) {
    if (const auto colour = WavelengthColour(wavelengthNm))
        series.SetSeriesColor(*colour);
    if (blackOnly)
        series.SetSeriesColor(clBlack);
}

} // namespace

void PlotCurve(const TIntensityTable &table, double wavelengthNm, const TPlotTargets &targets,
               const TPlotOptions &options) {
    ClearUpperVectorState();
    const int active = options.Hold ? 1 : 0; // ActiveSeriesIndex
    for (TChart *chart : {&targets.Chart1, &targets.Chart2}) {
        if (!options.Hold)
            chart->Series(0).Clear();
        chart->Series(1).Clear();
    }

    TLineSeries &position = targets.Chart1.Series(active);
    TLineSeries &angle = targets.Chart2.Series(active);
    ColourSeries(position, wavelengthNm, options.BlackOnly);
    ColourSeries(angle, wavelengthNm, options.BlackOnly);
    PlotTableInto(table, position, angle);
}

// The table's angles are those of the setup it was computed for: in degrees they are
// AngleDegrees(x, D) of that setup, bit for bit, without an atan per point here.
void PlotTableInto(const TIntensityTable &table, TLineSeries &position, TLineSeries &angle) {
    if (table.count < 2)
        return;
    const std::size_t count = table.count - 1; // from the second point on
    position.AddXYs(count, [&table](std::size_t i) {
        return FinitePoint(PositionMm(table.x[i + 1]), table.I[i + 1]);
    });
    angle.AddXYs(count, [&table](std::size_t i) {
        return FinitePoint(AngleDegreesFromRadians(table.theta[i + 1]), table.I[i + 1]);
    });
}
