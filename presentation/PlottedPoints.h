#pragma once
// The points the charts plot, from the document's curves: the table's points from the second
// on that both charts can show, each row a position with its own angle.
#include "PlotDataText.h"

#include <string>
#include <vector>

class TCurveDocument;
struct TIntensityTable;

std::vector<TPlotPoint> PlottedPoints(const TIntensityTable &table);

// A row of each curve's parameters, then the live curve, and the held curve in further
// columns when "Fixuj" holds one; before the first draw, the header alone.
std::string PlottedDataText(const TCurveDocument &document);
