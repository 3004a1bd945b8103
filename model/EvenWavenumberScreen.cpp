/*
 * Turns screen lines into factors per line and channel, then passes a run of pixels to the loop of
 * the chosen width. The factors do not depend on the pixel, so one table serves many runs.
 */
#include "EvenWavenumberScreen.h"

void AddEvenWavenumberScreenTwoWide(const TScreenRun &, const TApertureRow &,
                                    const TEvenScreenLines &, std::size_t);
void AddEvenWavenumberScreenFourWide(const TScreenRun &, const TApertureRow &,
                                     const TEvenScreenLines &, std::size_t);

TEvenScreenLines EvenScreenLines(double firstK, double stepK, const std::vector<TScreenLine> &lines,
                                 double M) {
    TEvenScreenLines even{firstK, stepK, {}};
    even.lines.reserve(lines.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // Rebuilt from the even step, so the bound and weights belong to the wavenumber the
        // sequences reach.
        const double k = firstK + static_cast<double>(n) * stepK;
        const double kSquared = k * k;
        TEvenScreenLineFactor factor;
        for (std::size_t j = 0; j < WidestVector; ++j) {
            factor.bound[j] = SquaredAmplitudeBound(M, k);
            // One division by k^2 cancels the k in s_beta, the other the k in s_v: with k = 2 a
            // weight of 32 becomes 32 / 4 / 4 = 2.
            for (std::size_t c = 0; c < MaxScreenChannels; ++c)
                factor.weight[c][j] = lines[n].weight[c] / kSquared / kSquared;
        }
        even.lines.push_back(factor);
    }
    return even;
}

void AddEvenWavenumberScreenIntensities(TVectorWidth width, const TScreenRun &run,
                                        const TApertureRow &row, const TEvenScreenLines &lines,
                                        std::size_t channels) {
    // In either loop, any channels value other than 1 or 2 runs as 3.
    if (width == TVectorWidth::Four && CanUseVectorWidth(TVectorWidth::Four))
        AddEvenWavenumberScreenFourWide(run, row, lines, channels);
    else
        AddEvenWavenumberScreenTwoWide(run, row, lines, channels);
}
