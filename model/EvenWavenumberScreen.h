#pragma once
// The screen's pattern (ScreenPointIntensity.h) for lines evenly spaced in wavenumber, k_n =
// k_0 + n*dk, by the curve's recurrences (EvenWavenumberKernel.h): per pixel the phases of
// x, beta = k p u/2 and delta/2 = k d u/2, as the curve has them, and one more sequence along
// y, s_v = sin(k p v/2) / (p v/2), k_n where y = 0. Both sinc factors carry k_n, so with
//   I_n * r^2 = (s_beta * G)^2 * s_v^2 / k_n^4
// a line's weights per channel come divided by k_n^4. u = x / r, v = y / r, r = sqrt(D^2 +
// y^2 + x^2) from the row's D^2 + y^2 and the column's x^2.
#include "EvenWavenumberKernel.h"
#include "ScreenPointIntensity.h"

#include <cstddef>
#include <vector>

struct TEvenScreenLineFactor {
    double bound[WidestVector];                     // (M k_n)^2, repeated as the curve's
    double weight[MaxScreenChannels][WidestVector]; // per channel, the line's weight / k_n^4
};

struct TEvenScreenLines {
    double firstK, stepK; // 1/m
    std::vector<TEvenScreenLineFactor> lines;
};

// The lines k_0 + n*dk, n = 0 ... lines.size() - 1, with the lines' weights (their k and
// factors are not read).
TEvenScreenLines EvenScreenLines(double firstK, double stepK, const std::vector<TScreenLine> &lines,
                                 double M);

// Adds each pixel's weighted sums of the lines' intensities to run.sums, channels of them. M as
// KernelTakesApertureCount says.
void AddEvenWavenumberScreenIntensities(TVectorWidth width, const TScreenRun &run,
                                        const TApertureRow &row, const TEvenScreenLines &lines,
                                        std::size_t channels);
