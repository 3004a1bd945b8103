#pragma once
// "Pravítko": two cursors A and B on each chart and what lies between them: the distance on
// the screen (mm), the difference of the angles (°) and of their sines, and the number of
// fringes it spans, delta(sin theta) * d / lambda.
#include "ChartView.h"

#include <string>

class TCurveDocument;
struct TPlotTargets;

// The label for cursors at values a and b of the chart view's axis; empty before the first
// draw.
std::string RulerText(const TCurveDocument &document, TChartView view, double a, double b);

void ShowRuler(const TCurveDocument &document, const TPlotTargets &targets);
