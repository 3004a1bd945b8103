/*
 * Pushes the state of the four tools into both charts. ApplyTools gives a tool that is off, or
 * that has no accepted draw yet, an empty setting or a clearing call, so what an earlier call set
 * does not linger. The intensity axis alone needs no draw. The envelope is handled for both charts
 * in one call, the other tools chart by chart.
 */
#include "TeachingTools.h"

#include "Chart.h"
#include "EnvelopeOverlay.h"
#include "FringeStrip.h"
#include "OrderMarksOverlay.h"

namespace {

void ApplyEnvelope(bool on, const TAcceptedDraw *drawn, const TPlotTargets &targets, bool blackOnly,
                   TIntensityTable &scratch) {
    if (on && drawn)
        PlotEnvelope(drawn->table, drawn->setup, targets, blackOnly, scratch);
    else
        ClearEnvelope(targets);
}

TChartMarkSource OrderMarkSource(bool on, const TAcceptedDraw *drawn, TChartView chartView) {
    if (!on || !drawn)
        return {};
    // The setup is copied into the function, because the chart keeps it beyond this call while
    // drawn holds only references.
    return [setup = drawn->setup, chartView](const TChartXView &view) {
        return OrderChartMarks(setup, chartView, view);
    };
}

// The active curve's strip at the bottom; a held curve's strip above it.
std::vector<TChartStrip> FringeStrips(bool on, const TAcceptedDraw *drawn, TChart &chart,
                                      bool blackOnly) {
    if (!on || !drawn || chart.Series(0).Count() == 0)
        return {};
    // A filled second series means a curve is held: series 0 is then the held curve and series 1
    // the active one. Otherwise series 0 is the active curve, hence the different wavelengths
    // below.
    const bool held = chart.Series(1).Count() > 0;
    if (!held)
        return {FringeStrip(chart.Series(0), drawn->wavelengthNm, blackOnly)};
    return {FringeStrip(chart.Series(0), drawn->heldWavelengthNm, blackOnly),
            FringeStrip(chart.Series(1), drawn->wavelengthNm, blackOnly)};
}

} // namespace

void ApplyTools(const TToolStates &states, const TAcceptedDraw *drawn, const TPlotTargets &targets,
                bool blackOnly, TIntensityTable &scratch) {
    ApplyEnvelope(states.Envelope, drawn, targets, blackOnly, scratch);
    const std::optional<TChartRange> unitRange =
        states.UnitIntensityAxis ? std::optional<TChartRange>(TChartRange{0.0, 1.0}) : std::nullopt;
    for (TChart *chart : {&targets.Chart1, &targets.Chart2}) {
        const TChartView view = chart == &targets.Chart1 ? TChartView::Position : TChartView::Angle;
        chart->SetMarkSource(OrderMarkSource(states.OrderMarks, drawn, view));
        chart->SetMarkColor(OrderMarkColour(blackOnly));
        chart->SetFixedYRange(unitRange);
        chart->SetStrips(FringeStrips(states.FringeStrips, drawn, *chart, blackOnly));
    }
}
