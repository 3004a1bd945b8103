#pragma once
// "Odečet u kurzoru": while the mouse is over a chart's plot area, a cursor line with the
// position (mm) and angle (°) there, the live curve's intensity (and the held one's), and the
// order m = d sin(theta) / lambda.
#include "ChartView.h"

#include <string>

class TCurveDocument;
struct TPlotTargets;

// The label for the cursor at a value of the chart view's axis; empty before the first draw.
std::string CursorReadoutText(const TCurveDocument &document, TChartView view, double value);

void ShowCursorReadout(const TCurveDocument &document, const TPlotTargets &targets);
