#pragma once
// The charts' lines for a projector: the curves, the envelope, the near field and the order
// marks twice as wide as designed (the curves 4 px), and the held curve ("Fixuj") in a dark
// shade of its colour, so that it stands out against the silver background and beside the
// live curve. Off, every line is as designed.
#include "ColorType.h"

struct TPlotTargets;

inline constexpr double ProjectorLineScale = 2.0;

void ShowProjectorLines(const TPlotTargets &targets, bool on);

// The held curve's colour for a projector: each channel at half its value.
constexpr TColor HeldCurveProjectorColour(TColor colour) {
    return (colour >> 1) & 0x7F7F7Fu;
}
