#include "EnvelopeOverlay.h"

#include "Chart.h"
#include "Colors.h"
#include "Envelope.h"
#include "PlotCurve.h"
#include "Setup.h"

#include <cmath>

namespace {

constexpr TSeriesPen EnvelopePen{1.0, TSeriesLineStyle::Dash};

// True when the series holds every point of the table from the second on: none was left out
// for a value the chart cannot show.
bool EveryPointPlotted(const TIntensityTable &table, const TLineSeries &series) {
    return table.count > 0 && static_cast<std::size_t>(series.Count()) == table.count - 1;
}

} // namespace

void AddEnvelopeSeries(TChart &chart) {
    chart.AddOverlaySeries("obálka", EnvelopeColour(false), EnvelopePen);
}

TColor EnvelopeColour(bool blackOnly) {
    return blackOnly ? clBlack : clGray;
}

void PlotEnvelope(const TIntensityTable &table, const TSetup &setup, const TPlotTargets &targets,
                  bool blackOnly, TIntensityTable &scratch) {
    ClearEnvelope(targets);
    ComputeEnvelopeOfNormalisedCurve(setup, table, scratch);
    TLineSeries &position = targets.Chart1.Series(EnvelopeSeriesIndex);
    TLineSeries &angle = targets.Chart2.Series(EnvelopeSeriesIndex);
    position.SetSeriesColor(EnvelopeColour(blackOnly));
    angle.SetSeriesColor(EnvelopeColour(blackOnly));
    const int active = targets.Chart1.Series(1).Count() > 0 ? 1 : 0; // as PlotCurve filled them
    const TLineSeries &curvePosition = targets.Chart1.Series(active);
    const TLineSeries &curveAngle = targets.Chart2.Series(active);
    if (!EveryPointPlotted(scratch, curvePosition) || !EveryPointPlotted(scratch, curveAngle)) {
        PlotTableInto(scratch, position, angle); // the curve's angles, copied with its positions
        return;
    }
    // The curve's own plotted positions: the same values, without converting them again.
    for (int i = 0; i < curvePosition.Count(); ++i) {
        const double value = scratch.I[static_cast<std::size_t>(i) + 1];
        if (!std::isfinite(value))
            continue;
        position.AddXY(curvePosition.XValue(i), value);
        angle.AddXY(curveAngle.XValue(i), value);
    }
}

void ClearEnvelope(const TPlotTargets &targets) {
    targets.Chart1.Series(EnvelopeSeriesIndex).Clear();
    targets.Chart2.Series(EnvelopeSeriesIndex).Clear();
}
