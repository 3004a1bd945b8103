#include "MixedLightIntensity.h"

#include "EvenWavenumberKernel.h"
#include "EvenWavenumberLines.h"
#include "Intensity.h"
#include "IntensityFactors.h"
#include "LineSumKernel.h"
#include "PointWorkers.h"

#include <algorithm>
#include <array>

namespace {

// The points of a block go through the lines in runs of this many, their geometry on the
// stack.
constexpr std::size_t RunPoints = 256;

// Each line's raw intensity, weighted by the line's weight: a wavelength's raw intensity peaks
// at M^2 / r^2 for every wavelength, so the zeroth order shows the source's own spectrum.
std::vector<TLineFactor> LineFactors(const TSetup &setup, const std::vector<TSpectralLine> &lines) {
    std::vector<TLineFactor> factors;
    factors.reserve(lines.size());
    for (const TSpectralLine &line : lines) {
        TSetup atLine = setup;
        atLine.lambda = line.wavelengthNm * 1e-9;
        const TWaveFactors wave = WaveFactors(atLine);
        factors.push_back({wave.kd, wave.kp, line.weight});
    }
    return factors;
}

// Lines evenly spaced in wavenumber (white light) go through their own kernel.
std::optional<TEvenLines> EvenLineFactors(const TSetup &setup,
                                          const std::vector<TSpectralLine> &lines) {
    const std::optional<TEvenWavenumbers> even = EvenWavenumbers(lines);
    if (!even || !KernelTakesApertureCount(setup.M))
        return std::nullopt;
    std::vector<double> weights;
    weights.reserve(lines.size());
    for (const TSpectralLine &line : lines)
        weights.push_back(line.weight);
    return EvenLines(even->firstK, even->stepK, weights, setup.M);
}

struct TBlockInputs {
    TSetup setup;
    TScreenRange range;
    const std::vector<TLineFactor> &lines;
    const std::optional<TEvenLines> &evenLines;
    TVectorWidth width;
};

void AddRun(const TBlockInputs &in, const TPointRun &run) {
    if (in.evenLines)
        AddEvenWavenumberIntensities(in.width, run, {in.setup.M, in.setup.d, in.setup.p},
                                     *in.evenLines);
    else
        AddLineIntensities(in.width, run, in.setup.M, in.lines.data(), in.lines.size());
}

// The points [begin, end): their geometry once, with the one-wavelength computation's
// functions, then every line's weighted raw intensity added up.
void ComputeRawBlock(const TBlockInputs &in, TIntensityTable &table, std::size_t begin,
                     std::size_t end) {
    std::array<double, RunPoints> sineTheta, r;
    for (std::size_t start = begin; start < end; start += RunPoints) {
        const std::size_t count = std::min(RunPoints, end - start);
        for (std::size_t j = 0; j < count; ++j) {
            const std::size_t i = start + j;
            const double x = ScreenPosition(in.range, i);
            table.x[i] = x;
            table.theta[i] = ScreenAngle(x, in.setup.D);
            if (!in.evenLines) // the even-wavenumber kernel takes sin(theta) as x / r
                sineTheta[j] = std::sin(table.theta[i]);
            r[j] = ScreenRadius(in.setup, x);
            table.I[i] = 0.0;
        }
        const TPointRun run{&table.x[start], sineTheta.data(), r.data(), &table.I[start], count};
        AddRun(in, run);
    }
}

} // namespace

void ComputeMixedLightIntensity(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                              const TScreenRange &range, TIntensityTable &table,
                              TPointWorkers *workers, std::optional<TVectorWidth> width) {
    const std::size_t count = PointCount(range.N);
    table.count = count;
    const std::optional<TEvenLines> evenLines = EvenLineFactors(setup, lines);
    const std::vector<TLineFactor> factors =
        evenLines ? std::vector<TLineFactor>{} : LineFactors(setup, lines);
    const TBlockInputs inputs{setup, range, factors, evenLines,
                              width.value_or(WidestVectorWidth())};
    const auto block = [&](std::size_t begin, std::size_t end) {
        ComputeRawBlock(inputs, table, begin, end);
    };
    if (workers)
        workers->ForBlocks(count, block);
    else
        block(0, count);
    NormaliseToLargest(table);
}
