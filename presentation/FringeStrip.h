#pragma once
// The fringe strip of one curve: the pattern as it looks on the screen. Its brightness at
// each value of the chart's bottom axis comes from the curve's intensity there (linear
// between the curve's points, dark beyond them), its hue from the wavelength; with "Jen
// černě" it is in greys. A wavelength the eye does not see gives a neutral grey strip that
// says so.
#include "ChartStrips.h"
#include "ChartView.h"
#include "UiText.h"

#include <vector>

class TCurveDocument;
struct TCurve;
struct TPlotTargets;

inline constexpr TUiText InvisibleStripText = UiText("FringeStrip", "neviditelné");

// x ascending, in the bottom axis' values; intensity normalised to 0..1.
TChartStrip FringeStrip(std::vector<double> x, std::vector<double> intensity,
                        double wavelengthNm, bool blackOnly);

// The strip of a curve's plotted points in a chart's view; a curve of several lines gets its
// true colour (TrueColourStrip.h).
TChartStrip FringeStrip(const TCurve &curve, TChartView view, bool blackOnly);

// With the tool on, under each chart the live curve's strip, and a held curve's strip above
// it; with it off, or before the first draw, none.
void ShowFringeStrips(const TCurveDocument &document, const TPlotTargets &targets);
