#include "PlotCurve.h"

#include "Chart.h"
#include "Colors.h"
#include "CurveDocument.h"
#include "EnvelopeOverlay.h"
#include "LightColour.h"
#include "WavelengthColour.h"

namespace {

constexpr int CurveSeriesIndex = 0;
constexpr int CurveBesideHeldSeriesIndex = 1;

// The slider's light in the designed colour bands; a source in its spectrum's colour.
std::optional<TColor> CurveColour(const TCurve &curve) {
    if (curve.source == TLightSource::Slider)
        return WavelengthColour(curve.wavelengthNm);
    if (const std::optional<TLinearRgb> rgb = SourceColour(curve.lines))
        return StripColour(*rgb, 1.0);
    return std::nullopt;
}

void ColourSeries(TLineSeries &series, const TCurve &curve) {
    if (const auto colour = CurveColour(curve))
        series.SetSeriesColor(*colour);
    if (curve.blackOnly)
        series.SetSeriesColor(clBlack);
}

void PlotTableInto(const TIntensityTable &table, TChart &chart, TChartView view, int index) {
    if (table.count < 2)
        return;
    chart.Series(index).AddXYs(table.count - 1, [&table, view](std::size_t i) {
        return TablePoint(table, i + 1, view);
    });
}

} // namespace

void AddCurveSeries(TChart &chart) {
    chart.AddSeries("reálná", clRed);
    chart.AddSeries("imaginární", clBlue);
    chart.AddOverlaySeries("obálka", EnvelopeColour(false), EnvelopePen);
}

void PlotCurve(const TCurveDocument &document, const TPlotTargets &targets) {
    const TCurve &curve = *document.Live();
    const bool besideHeld = document.LiveDrawnHolding();
    const int index = besideHeld ? CurveBesideHeldSeriesIndex : CurveSeriesIndex;
    for (const auto &[chart, view] : targets.Charts()) {
        if (!besideHeld)
            chart.Series(CurveSeriesIndex).Clear();
        chart.Series(CurveBesideHeldSeriesIndex).Clear();
        ColourSeries(chart.Series(index), curve);
        PlotTableInto(*curve.table, chart, view, index);
    }
}

void PlotEnvelopeSeries(const TIntensityTable &envelope, TColor colour,
                        const TPlotTargets &targets) {
    ClearEnvelopeSeries(targets);
    for (const auto &[chart, view] : targets.Charts()) {
        chart.Series(EnvelopeSeriesIndex).SetSeriesColor(colour);
        PlotTableInto(envelope, chart, view, EnvelopeSeriesIndex);
    }
}

void ClearEnvelopeSeries(const TPlotTargets &targets) {
    for (const auto &[chart, view] : targets.Charts())
        chart.Series(EnvelopeSeriesIndex).Clear();
}
