#pragma once
// The positions of the principal maxima, d * sin(theta) = m * lambda, as the charts' vertical
// marks: x = D * tan(theta) in millimetres on the position chart, theta in degrees on the
// angle chart, each labelled with its order m where the label has room, struck through where
// the order is missing (d / p a whole number).
#include "ChartMarks.h"
#include "ChartView.h"
#include "ColorType.h"
#include "Setup.h"

class TCurveDocument;
struct TPlotTargets;

// More orders than this in the visible range draw no marks at all: the lines would fill the
// plot area (a 600 px chart then has a line every 2 px) and building them would cost a step.
inline constexpr long long MaxOrderMarks = 300;

// The marks' colour: dark grey, black with "Jen černě".
TColor OrderMarkColour(bool blackOnly);

// The marks of the orders inside view's range, in the chart view's values, labelled where
// LabelsToDraw gives room.
std::vector<TChartMark> OrderChartMarks(const TSetup &setup, TChartView chartView,
                                        const TChartXView &view);

// With the tool on, both charts mark the orders of the live curve's setup at every flush (so
// the marks follow zoom and pan); with it off, or before the first draw, no marks.
void ShowOrderMarks(const TCurveDocument &document, const TPlotTargets &targets);
