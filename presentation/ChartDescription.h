#pragma once
// What a screen reader says about a chart: what it plots and where the live curve's principal
// maxima d·sin θ = mλ lie inside the drawn range, in the chart's unit (mm or °) with the
// program's decimal separator, in the interface language. For a source of several lines the
// orders are those of the lines' weighted mean wavelength, as the cursor readout counts them.
#include "ChartView.h"

#include <QString>

class TCurveDocument;

// More principal maxima than this are summed up by their number and the outermost ones.
inline constexpr std::size_t DescribedMaximaLimit = 11;

QString ChartDescription(const TCurveDocument &document, TChartView view);
