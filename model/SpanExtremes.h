#pragma once
// The exact curve's extremes over short spans of the screen (a chart's pixel columns), for
// drawing it honestly where the table's points are too sparse for its narrow maxima: the raw
// intensity (MixedLightIntensity.h, not normalised) sampled across each span densely enough
// that no maximum is missed by more than about 1 % of its height, plus every line's principal
// maxima d * sin(theta) = m * lambda inside the span, whose positions are known in closed form.
//
// The finest structure is a lobe of the array factor, lambda / (M d) wide in sin(theta) (for
// one aperture lambda / p). Four samples per lobe miss a side maximum of height h by at most
// h * sin^2(pi / 8) < 0.15 h, and side maxima are below 5 % of their principal maximum, so by
// less than 0.75 % of the curve. A span of more than 2 * EdgeLobes lobes is sampled only over
// the EdgeLobes lobes at each of its ends: between two principal maxima the side maxima fall
// away from them, so inside a span without a principal maximum the highest one lies at one of
// its ends; for one wavelength a zero of the array factor inside the span gives its lowest
// value.
#include "LightSources.h"
#include "Setup.h"

#include <optional>
#include <vector>

// A span of screen positions, m, first < last.
struct TScreenSpan {
    double first, last;
};

struct TSpanPoint {
    double x;   // screen position, m
    double raw; // the lines' weighted raw intensity there
};

// A span's lowest and highest point where it lies inside the span, not at one of its ends:
// at an end the curve runs on into the neighbouring span, and the line to it draws the value.
struct TSpanExtremes {
    std::optional<TSpanPoint> low, high;
};

inline constexpr int SamplesPerLobe = 4;
inline constexpr int EdgeLobes = 2;

// setup.lambda is not read: the lines give the wavelengths.
std::vector<TSpanExtremes> InteriorSpanExtremes(const TSetup &setup,
                                                const std::vector<TSpectralLine> &lines,
                                                const std::vector<TScreenSpan> &spans);

// Every line's principal maxima in [xmin, xmax] with their raw intensities, at most
// MaxPrincipalMaxima orders per line: those nearest the axis, where the envelope is highest
// (a span takes as many of all its lines' together). White light's lines far out of a coarse
// grating have thousands of orders in a pixel column.
inline constexpr long long MaxPrincipalMaxima = 64;
std::vector<TSpanPoint> PrincipalMaxima(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                                        double xmin, double xmax);
