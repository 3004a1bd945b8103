#pragma once
// The colour of light of one wavelength for the fringe strip: the CIE 1931 colour-matching
// functions give XYZ, the IEC 61966-2-1 matrix linear sRGB. Spectral colours lie outside the
// sRGB gamut; rather than clipping (which shifts the hue), the colour is mixed with the grey
// of equal luminance until no channel is negative, then scaled so that its largest channel is
// 1: each wavelength at the brightest the screen shows its hue. The strip's brightness then
// comes from the intensity, applied in linear light before the sRGB encoding.
#include "ColourMatching.h"
#include "Colors.h"
#include "LightSources.h"

#include <optional>
#include <vector>

struct TLinearRgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

// Linear sRGB, every channel in [0, 1], the largest 1; none outside 380..780 nm (invisible:
// the caller draws a neutral grey strip).
std::optional<TLinearRgb> SpectralColour(double nanometres);

// Linear sRGB of tristimulus values, mixed with the grey of equal luminance until no channel
// is negative; a channel may exceed 1 (the caller exposes).
TLinearRgb InGamutLinearSrgb(const TXyz &xyz);

// The tristimulus values of a source's lines, each weighted by its power (lines outside the
// visible range add nothing).
TXyz SourceXyz(const std::vector<TSpectralLine> &lines);
// The colour of the whole spectrum, brought into gamut and to full brightness as a spectral
// colour is; none when no line is visible.
std::optional<TLinearRgb> SourceColour(const std::vector<TSpectralLine> &lines);

// The sRGB transfer function: a linear value in [0, 1] to its encoded value in [0, 1], and
// back.
double SrgbEncode(double linear);
double SrgbDecode(double encoded);

// The strip's colour of a spectral colour where the normalised intensity is intensity (0..1,
// clamped).
TColor StripColour(const TLinearRgb &colour, double intensity);

// The black-only strip: the grey of the intensity, luminance alone.
TColor GreyStripColour(double intensity);
