#pragma once
// The points the charts plot, read back from their series: the clipboard gets exactly what is
// drawn (from the table's second point on, finite values only).
#include "PlotDataText.h"

#include <string>
#include <vector>

class TChart;

// Series index's points: position and intensity from chart1, angle from chart2. Both charts
// were filled from the same table in the same order; a point only one of them could show
// ends the list.
std::vector<TPlotPoint> PlottedPoints(TChart &chart1, TChart &chart2, int index);

// The active curve, and the held curve in further columns when "Fixuj" holds one (series 1
// then has the active curve and series 0 the held one).
std::string PlottedDataText(TChart &chart1, TChart &chart2);
