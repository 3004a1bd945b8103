#pragma once
// "Přesná maxima": the curves drawn from the formula per device pixel column, not from the
// table's points alone. Each column shows the exact intensity's lowest and highest value over
// its span (SpanExtremes.h in the model), the principal maxima that fall in it included, so a
// grating's narrow maxima keep their height at any step count; where the table's points
// already draw a column's pixels they stay as they are. The values are normalised by the
// exact curve's largest value in the computed range (the table's largest point may lie below
// a maximum it stepped over). The table, the readout and the copied data stay the table's:
// only the drawing changes, and the charts' corner note says so. The columns follow zoom and
// pan, as the chart asks for them at every flush.
#include "UiText.h"

class TCurveDocument;
struct TPlotTargets;

// The note in the charts' corner while the tool is on.
inline constexpr TUiText ExactPeaksNote =
    UiText("ExactPeaksOverlay", "kresleno přesně po pixelech");

void ShowExactPeaks(const TCurveDocument &document, const TPlotTargets &targets);
