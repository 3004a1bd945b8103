#pragma once
// Whether a grating separates the two closest lines of a source (Rayleigh's criterion): in
// order m a grating of M apertures resolves lambda / delta-lambda up to R = m * M, lambda the
// pair's mean wavelength.
#include "LightSources.h"
#include "Setup.h"

#include <optional>
#include <vector>

struct TOrderResolution {
    int order;     // m
    double R;      // m * M
    bool resolved; // R >= the pair's lambda / delta-lambda
    bool missing;  // m * p / d is a whole number: the single aperture's minimum wipes it out
};

struct TResolvingPower {
    TSpectralLine shorter, longer; // the closest pair of lines
    double needed;                 // their mean wavelength over their difference
    std::vector<TOrderResolution> orders;
};

// The largest order looked at.
inline constexpr int ResolvingPowerOrders = 3;

// For a source of two or more separate lines: the closest pair and, for each order 1 to 3
// whose principal maximum (of the pair's mean wavelength) lies on the screen between xmin and
// xmax (m, either side of the axis), the resolving power there. None for a single line and
// for white light's continuum.
std::optional<TResolvingPower> ResolvingPowerFacts(TLightSource source, const TSetup &setup,
                                                   double xmin, double xmax);
