#include "PlotCurve.h"

#include "VectorState.h"
#include "WavelengthColour.h"

#include <QCheckBox>
#include <cmath>

namespace {

// The program's value of 180/pi, ten significant digits.
constexpr double DegreesPerRadian = 57.29577951;

void ColourSeries(TLineSeries &series, double wavelengthNm, bool blackOnly) {
    if (const auto colour = WavelengthColour(wavelengthNm))
        series.SetSeriesColor(*colour);
    if (blackOnly)
        series.SetSeriesColor(clBlack);
}

} // namespace

void PlotCurve(const TIntensityTable &table, const TSetup &setup, double wavelengthNm,
               const TPlotTargets &targets) {
    ClearUpperVectorState();
    const bool hold = targets.Fixuj.isChecked();
    const int active = hold ? 1 : 0; // ActiveSeriesIndex
    for (TChart *chart : {&targets.Chart1, &targets.Chart2}) {
        if (!hold)
            chart->Series(0).Clear();
        chart->Series(1).Clear();
    }

    const bool blackOnly = targets.JenCerne.isChecked();
    TLineSeries &position = targets.Chart1.Series(active);
    ColourSeries(position, wavelengthNm, blackOnly);
    for (std::size_t i = 1; i < table.count; ++i)
        position.AddXY(table.x[i] * 1000, table.I[i], "", clTeeColor);

    TLineSeries &angle = targets.Chart2.Series(active);
    ColourSeries(angle, wavelengthNm, blackOnly);
    for (std::size_t i = 1; i < table.count; ++i)
        angle.AddXY(std::atan(table.x[i] / setup.D) * DegreesPerRadian, table.I[i], "", clTeeColor);

    targets.Fixuj.setEnabled(true);
    targets.JenCerne.setEnabled(true);
}
