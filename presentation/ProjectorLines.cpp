/*
 * Sets the pens of the curves and overlays and the width of the mark lines on both charts. Each
 * call starts from the unscaled pens, so switching on twice doesn't widen a line twice, and
 * switching off needs no remembered state.
 */
#include "ProjectorLines.h"

#include "Chart.h"
#include "EnvelopeOverlay.h"
#include "NearFieldView.h"
#include "PlotCurve.h"

namespace {

TSeriesPen Scaled(TSeriesPen pen, bool on) {
    if (on)
        pen.width *= ProjectorLineScale;
    return pen;
}

} // namespace

void ShowProjectorLines(const TPlotTargets &targets, bool on) {
    for (const auto &[chart, view] : targets.Charts()) {
        for (const int curve : {FirstCurveSeriesIndex, CurveBesideHeldSeriesIndex})
            chart.Series(curve).SetPen(Scaled(TSeriesPen{}, on));
        chart.Series(EnvelopeSeriesIndex).SetPen(Scaled(EnvelopePen, on));
        chart.Series(NearFieldSeriesIndex).SetPen(Scaled(NearFieldPen, on));
        chart.SetMarkLineWidth(on ? ProjectorLineScale : 1.0);
    }
}
