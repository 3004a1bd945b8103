/*
 * Shows the envelope while its tool is on and a live curve exists, and clears it otherwise, so
 * that none outlasts its curve.
 */
#include "EnvelopeOverlay.h"

#include "Colors.h"
#include "CurveDocument.h"
#include "Envelope.h"
#include "PlotCurve.h"

TColor EnvelopeColour(bool blackOnly) {
    return blackOnly ? clBlack : clGray;
}

void ShowEnvelope(const TCurveDocument &document, const TPlotTargets &targets,
                  TIntensityTable &scratch) {
    const TCurve *live = document.Live();
    if (!document.Tools().IsOn(TTool::Envelope) || !live) {
        ClearEnvelopeSeries(targets);
        return;
    }
    // The caller lends scratch as working space; it is filled here before it is plotted.
    ComputeEnvelopeOfNormalisedCurve(live->setup, *live->table, scratch);
    PlotEnvelopeSeries(scratch, EnvelopeColour(document.BlackOnly()), targets);
}
