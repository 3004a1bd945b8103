/*
 * Draws computed tables into the series of both charts and manages the series' colours. PlotCurve
 * uses the first curve series, or the one beside it while a held curve occupies the first;
 * CurveSeriesIndex makes that choice for plotting and for reading colours back. The envelope and
 * near-field series are separate overlays, each cleared before it is filled. Points go in through
 * PlotTableInto, which converts table rows to the chart's view.
 */
#include "PlotCurve.h"

#include "Chart.h"
#include "Colors.h"
#include "CurveDocument.h"
#include "EnvelopeOverlay.h"
#include "LightSourceList.h"
#include "NearFieldView.h"

namespace {

// Sets the series' colour and looks after the one used with the slider. An empty sliderColour
// means that nothing is put aside.
void ColourSeries(TLineSeries &series, const TCurve &curve, std::optional<TColor> &sliderColour) {
    const auto colour = LightDisplayColour(curve.source, curve.wavelengthNm);
    if (curve.source != TLightSource::Slider) {
        // Saved just once, on leaving the slider: a change from one lamp to another would
        // otherwise store the first lamp's colour as the slider's.
        if (!sliderColour)
            sliderColour = series.SeriesColor();
    } else if (sliderColour) {
        series.SetSeriesColor(*sliderColour);
        sliderColour.reset();
    }
    // Without a display colour the series keeps its present one, which may have been restored just
    // above.
    if (colour)
        series.SetSeriesColor(*colour);
    // Comes last so that black overrides both the restored and the light's colour.
    if (curve.blackOnly)
        series.SetSeriesColor(clBlack);
}

void PlotTableInto(const TIntensityTable &table, TChart &chart, TChartView view, int index) {
    if (table.count < 2)
        return;
    // Rows 1 to count - 1 are plotted, row 0 is not: a table of 1001 rows gives 1000 points.
    chart.Series(index).AddXYs(table.count - 1, [&table, view](std::size_t i) {
        return TablePoint(table, i + 1, view);
    });
}

} // namespace

void AddCurveSeries(TChart &chart) {
    chart.AddSeries("reálná", clRed);
    chart.AddSeries("imaginární", clBlue);
    // The overlays' colours are starting values; plotting either overlay sets its colour anew.
    chart.AddOverlaySeries("obálka", EnvelopeColour(false), EnvelopePen);
    chart.AddOverlaySeries("blízké pole", clRed, NearFieldPen);
}

void TSliderSeriesColours::MakeBlack() {
    for (auto &chart : kept)
        for (std::optional<TColor> &colour : chart)
            if (colour)
                colour = clBlack;
}

void PlotCurve(const TCurveDocument &document, const TPlotTargets &targets,
               TSliderSeriesColours &sliderColours) {
    const TCurve &curve = *document.Live();
    const bool besideHeld = document.LiveDrawnHolding();
    const int index = CurveSeriesIndex(document, TCurveRole::Live);
    std::size_t chartIndex = 0;
    for (const auto &[chart, view] : targets.Charts()) {
        // While a curve is held, the first series contains it and must not be cleared.
        if (!besideHeld)
            chart.Series(FirstCurveSeriesIndex).Clear();
        chart.Series(CurveBesideHeldSeriesIndex).Clear();
        // The put-aside colours are kept per chart and per series, so the two live-curve series do
        // not mix theirs.
        ColourSeries(chart.Series(index), curve,
                     sliderColours.kept[chartIndex++][static_cast<std::size_t>(index)]);
        PlotTableInto(*curve.table, chart, view, index);
    }
}

int CurveSeriesIndex(const TCurveDocument &document, TCurveRole role) {
    const bool besideHeld = role == TCurveRole::Live && document.LiveDrawnHolding();
    return besideHeld ? CurveBesideHeldSeriesIndex : FirstCurveSeriesIndex;
}

TColor CurveSeriesColour(const TCurveDocument &document, TCurveRole role, const TChart &chart) {
    // Read from the chart itself, so the answer is the live curve's current colour only after
    // PlotCurve has run for this draw.
    return chart.Series(CurveSeriesIndex(document, role)).SeriesColor();
}

void PlotEnvelopeSeries(const TIntensityTable &envelope, TColor colour,
                        const TPlotTargets &targets) {
    // Clearing first also leaves the series empty when the table has fewer than two rows and
    // nothing is added.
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

void PlotNearFieldSeries(const TIntensityTable &nearField, const std::array<TColor, 2> &colours,
                         const TPlotTargets &targets) {
    ClearNearFieldSeries(targets);
    std::size_t chartIndex = 0;
    for (const auto &[chart, view] : targets.Charts()) {
        // The colours are matched to the charts by position, so the caller must fill them in the
        // order of Charts().
        chart.Series(NearFieldSeriesIndex).SetSeriesColor(colours[chartIndex++]);
        PlotTableInto(nearField, chart, view, NearFieldSeriesIndex);
    }
}

void ClearNearFieldSeries(const TPlotTargets &targets) {
    for (const auto &[chart, view] : targets.Charts())
        chart.Series(NearFieldSeriesIndex).Clear();
}
