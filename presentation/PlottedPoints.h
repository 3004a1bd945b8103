#pragma once
// The points the charts plot, from the document's curves: the clipboard gets exactly what is
// drawn (from the table's second point on, the points both charts can show).
#include "PlotDataText.h"

#include <string>
#include <vector>

class TCurveDocument;
struct TIntensityTable;

std::vector<TPlotPoint> PlottedPoints(const TIntensityTable &table);

// The live curve, and the held curve in further columns when "Fixuj" holds one; before the
// first draw, the header alone.
std::string PlottedDataText(const TCurveDocument &document);
