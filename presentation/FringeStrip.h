#pragma once
// The fringe strip of one curve: the pattern as it looks on the screen. Its brightness at
// each value of the chart's bottom axis comes from the curve's intensity there (linear
// between the curve's points, dark beyond them), its hue from the wavelength; with "Jen
// černě" it is in greys. A wavelength the eye does not see gives a neutral grey strip that
// says so.
#include "ChartStrips.h"

#include <vector>

class TLineSeries;

inline const char *const InvisibleStripText = "neviditelné";

// x ascending, in the bottom axis' values; intensity normalised to 0..1.
TChartStrip FringeStrip(std::vector<double> x, std::vector<double> intensity,
                        double wavelengthNm, bool blackOnly);

// The strip of a plotted series, from its points.
TChartStrip FringeStrip(const TLineSeries &series, double wavelengthNm, bool blackOnly);
