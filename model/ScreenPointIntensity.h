#pragma once
// The inner loop of the screen's two-dimensional pattern: at a run of pixels in one row of the
// screen, each line's far-field intensity of the M square apertures of side p in a row along x,
//   I = (1/r)^2 * S(k p u / 2)^2 * S(k p v / 2)^2 * G(k d u)^2,
//   r = sqrt(D^2 + x^2 + y^2), u = x / r, v = y / r,
//   S(b) = sin(b) / b (1 at b = 0), G(delta) = sin(M delta / 2) / sin(delta / 2) (M at its limit),
// weighted per channel and added to the run's sums. On y = 0 it is the one-line formula
// (IntensityFactors.h; u = sin(theta) there). The row's D^2 + y^2 and each column's x^2 come
// from the caller, found once per row and column; r couples x and y, so everything else is per
// pixel: four sines, for a few apertures one sine fewer (G by its Chebyshev recurrence).
// Vectorised as the line kernel is (LineSumKernel.h): SLEEF, four pixels at a time where the
// processor has AVX2 and FMA, two otherwise, no fused multiply-adds. Lines evenly spaced in
// wavenumber have a kernel of their own (EvenWavenumberScreen.h; ScreenLineSums.h chooses).
#include "LineSumKernel.h"

#include <array>
#include <cstddef>

// An intensity, or the tristimulus values X, Y, Z.
inline constexpr std::size_t MaxScreenChannels = 3;

struct TScreenLine {
    double k;              // the wavenumber TwoPi / lambda, 1/m
    double halfKd, halfKp; // k * d / 2 and k * p / 2 at the line's wavelength
    std::array<double, MaxScreenChannels> weight; // per channel
};

struct TScreenRun {
    const double *x;         // the pixels' screen positions, m
    const double *xSquared;  // x^2 of each
    double y;                // the row's height, m
    double rowRadiusSquared; // D^2 + y^2
    std::size_t count;
    std::array<double *, MaxScreenChannels> sums; // one per channel in use
};

void AddScreenLineIntensities(TVectorWidth width, const TScreenRun &run, double M,
                              const TScreenLine *lines, std::size_t lineCount,
                              std::size_t channels);
