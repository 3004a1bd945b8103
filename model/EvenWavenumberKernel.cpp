/*
 * Prepares each line's factors once for all points, then hands a run of points to the two-wide or
 * four-wide loop.
 */
#include "EvenWavenumberKernel.h"

#include <cmath>

void AddEvenWavenumberTwoWide(const TPointRun &, const TApertureRow &, const TEvenLines &);
void AddEvenWavenumberFourWide(const TPointRun &, const TApertureRow &, const TEvenLines &);

TEvenLines EvenLines(double firstK, double stepK, const std::vector<double> &weights, double M) {
    TEvenLines even{firstK, stepK, {}};
    even.lines.reserve(weights.size());
    for (std::size_t n = 0; n < weights.size(); ++n) {
        // Multiplying by n, rather than adding stepK repeatedly, keeps rounding from piling up
        // along the lines.
        const double k = firstK + static_cast<double>(n) * stepK;
        TEvenLineFactor factor;
        for (std::size_t j = 0; j < WidestVector; ++j) {
            factor.weight[j] = weights[n] / (k * k);
            factor.bound[j] = SquaredAmplitudeBound(M, k);
        }
        even.lines.push_back(factor);
    }
    return even;
}

bool KernelTakesApertureCount(double M) {
    // The upper limit keeps M within the int that WithLaneFor casts it to. NaN fails the first
    // comparison, and 2.5 fails the last because its floor is 2.
    return M >= 1.0 && M <= 1e9 && M == std::floor(M);
}

void AddEvenWavenumberIntensities(TVectorWidth width, const TPointRun &points,
                                  const TApertureRow &row, const TEvenLines &lines) {
    if (width == TVectorWidth::Four && CanUseVectorWidth(TVectorWidth::Four))
        AddEvenWavenumberFourWide(points, row, lines);
    else
        AddEvenWavenumberTwoWide(points, row, lines);
}
