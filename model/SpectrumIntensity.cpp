/*
 * Fills a table with the summed intensity of several spectral lines at each screen point. What
 * depends on the wavelength is prepared once per line, then the points are computed in blocks, by
 * the workers where given. Normalising comes last because it needs the largest value of all
 * blocks.
 */
#include "SpectrumIntensity.h"

#include "Intensity.h"
#include "IntensityFactors.h"
#include "PointWorkers.h"

namespace {

struct TLineFactors {
    TWaveFactors factors; // k*d and k*p of the line's wavelength
    double weight;
};

std::vector<TLineFactors> LineFactors(const TSetup &setup, const std::vector<TSpectralLine> &lines) {
    std::vector<TLineFactors> factors;
    factors.reserve(lines.size());
    for (const TSpectralLine &line : lines) {
        // The wavelength reaches WaveFactors through a setup, so each line gets its own copy: 546
        // nm is stored as 5.46e-7 m.
        TSetup atLine = setup;
        atLine.lambda = line.wavelengthNm * 1e-9;
        factors.push_back({WaveFactors(atLine), line.weight});
    }
    return factors;
}

// The weighted sum of the lines' raw intensities at the points [begin, end).
void ComputeRawBlock(const TSetup &s, const std::vector<TLineFactors> &lines,
                     const TScreenRange &range, TIntensityTable &table, std::size_t begin,
                     std::size_t end) {
    // A block writes just the entries begin to end - 1, so disjoint blocks share no output.
    for (std::size_t i = begin; i < end; ++i) {
        const double x = ScreenPosition(range, i);
        const double theta = ScreenAngle(x, s.D);
        const double sineTheta = std::sin(theta);
        const double r = ScreenRadius(s, x);
        double sum = 0.0;
        if (!std::isinf(r)) { // else the 1/r fall-off has reached zero
            for (const TLineFactors &line : lines) {
                const double amplitude = Amplitude(line.factors, x, r);
                const double G = ArrayFactor(s.M, sineTheta * line.factors.kd, x);
                sum += line.weight * RawIntensity({amplitude, G, theta});
            }
        }
        table.x[i] = x;
        table.theta[i] = theta;
        table.I[i] = sum;
    }
}

} // namespace

void ComputeSpectrumIntensity(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                              const TScreenRange &range, TIntensityTable &table,
                              TPointWorkers *workers) {
    const std::size_t count = PointCount(range.N);
    table.count = count;
    const std::vector<TLineFactors> factors = LineFactors(setup, lines);
    const TSetup s = setup;
    // The block borrows locals by reference and the normalising reads its results, so ForBlocks
    // must not return before all blocks are done.
    const auto block = [&](std::size_t begin, std::size_t end) {
        ComputeRawBlock(s, factors, range, table, begin, end);
    };
    if (workers)
        workers->ForBlocks(count, block);
    else
        block(0, count);
    NormaliseToLargest(table);
}
