#pragma once
// "Údaje o obrazci": a box of the pattern's facts in the charts' upper right corner, following
// every draw: the fringe spacing and the first order, the highest order, the missing orders on
// the screen, the Fresnel number with whether the far field holds, and the warnings where the
// curve or the formula cannot be trusted (a table too coarse for the maxima, overlapping
// apertures, apertures about a wavelength wide). With a source of several separate lines the
// box also carries the resolving-power lines, in place of their corner note. For light of
// several wavelengths each fact is given for the wavelength where it is at its worst, or as
// the span from the shortest to the longest line.
#include <string>

class TCurveDocument;
struct TCurve;
struct TPlotTargets;

// The box's lines, separated by '\n'; empty before the first draw.
std::string PatternFactsText(const TCurve &curve);

void ShowPatternFacts(const TCurveDocument &document, const TPlotTargets &targets);
