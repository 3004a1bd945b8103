/*
 * Passes every target chart the fixed range 0 to 1 while the tool is on, and nullopt while it is
 * off.
 */
#include "UnitIntensityAxis.h"

#include "Chart.h"
#include "CurveDocument.h"
#include "PlotCurve.h"

void ShowUnitIntensityAxis(const TCurveDocument &document, const TPlotTargets &targets) {
    const bool on = document.Tools().IsOn(TTool::UnitIntensityAxis);
    for (const auto &[chart, view] : targets.Charts())
        chart.SetFixedYRange(on ? std::optional<TChartRange>(TChartRange{0.0, 1.0}) : std::nullopt);
}
