#pragma once
// The part of the screen a chart shows, in millimetres: the position chart's visible range as
// it is, the angle chart's visible angles mapped to the screen positions x = D tan(theta)
// (angles beyond 90 degrees taken at 90).
#include "ChartAxisRange.h"
#include "ChartView.h"

TChartRange ScreenExtentMm(const TChartRange &visible, TChartView view, double D);
