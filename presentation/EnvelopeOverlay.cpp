#include "EnvelopeOverlay.h"

#include "Chart.h"
#include "Colors.h"
#include "Envelope.h"
#include "PlotCurve.h"

namespace {

constexpr TSeriesPen EnvelopePen{1.0, TSeriesLineStyle::Dash};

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
    ComputeEnvelope(setup, table, scratch);
    TLineSeries &position = targets.Chart1.Series(EnvelopeSeriesIndex);
    TLineSeries &angle = targets.Chart2.Series(EnvelopeSeriesIndex);
    position.SetSeriesColor(EnvelopeColour(blackOnly));
    angle.SetSeriesColor(EnvelopeColour(blackOnly));
    PlotTableInto(scratch, setup, position, angle);
}

void ClearEnvelope(const TPlotTargets &targets) {
    targets.Chart1.Series(EnvelopeSeriesIndex).Clear();
    targets.Chart2.Series(EnvelopeSeriesIndex).Clear();
}
