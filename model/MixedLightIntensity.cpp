#include "MixedLightIntensity.h"

#include "EvenWavenumberKernel.h"
#include "EvenWavenumberLines.h"
#include "Intensity.h"
#include "IntensityFactors.h"
#include "LineSumKernel.h"
#include "PointWorkers.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// Adds every line's weighted raw intensity at the points x (m), whose angles theta are known,
// to their sums.
void AddRawAt(const TBlockInputs &in, const double *x, const double *theta, double *sum,
              std::size_t count) {
    std::array<double, RunPoints> sineTheta, r;
    for (std::size_t start = 0; start < count; start += RunPoints) {
        const std::size_t n = std::min(RunPoints, count - start);
        for (std::size_t j = 0; j < n; ++j) {
            if (!in.evenLines) // the even-wavenumber kernel takes sin(theta) as x / r
                sineTheta[j] = FormulaSine(theta[start + j]);
            r[j] = ScreenRadius(in.setup, x[start + j]);
        }
        AddRun(in, TPointRun{x + start, sineTheta.data(), r.data(), sum + start, n});
    }
}

// The points [begin, end): their geometry once, with the one-wavelength computation's
// functions, then every line's weighted raw intensity added up.
void ComputeRawBlock(const TBlockInputs &in, TIntensityTable &table, std::size_t begin,
                     std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        table.x[i] = ScreenPosition(in.range, i);
        table.theta[i] = ScreenAngle(table.x[i], in.setup.D);
        table.I[i] = 0.0;
    }
    AddRawAt(in, &table.x[begin], &table.theta[begin], &table.I[begin], end - begin);
}

// The lines' factors for the kernel that suits them.
struct TLineSums {
    std::optional<TEvenLines> evenLines;
    std::vector<TLineFactor> factors;

    TLineSums(const TSetup &setup, const std::vector<TSpectralLine> &lines)
        : evenLines(EvenLineFactors(setup, lines)),
          factors(evenLines ? std::vector<TLineFactor>{} : LineFactors(setup, lines)) {}
};

} // namespace

void ComputeMixedLightIntensity(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                              const TScreenRange &range, TIntensityTable &table,
                              TPointWorkers *workers, std::optional<TVectorWidth> width) {
    const std::size_t count = PointCount(range.N);
    table.count = count;
    const TLineSums sums(setup, lines);
    const TBlockInputs inputs{setup, range, sums.factors, sums.evenLines,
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

std::vector<double> MixedLightRawIntensities(const TSetup &setup,
                                             const std::vector<TSpectralLine> &lines,
                                             const std::vector<double> &x) {
    const TLineSums sums(setup, lines);
    const TBlockInputs inputs{setup, TScreenRange{}, sums.factors, sums.evenLines,
                              WidestVectorWidth()};
    std::vector<double> theta(x.size()), sum(x.size(), 0.0);
    for (std::size_t i = 0; i < x.size(); ++i)
        theta[i] = ScreenAngle(x[i], setup.D);
    AddRawAt(inputs, x.data(), theta.data(), sum.data(), x.size());
    return sum;
}

std::vector<double> MixedLightRawIntensitiesAtSines(const TSetup &setup,
                                                    const std::vector<TSpectralLine> &lines,
                                                    const std::vector<double> &sines) {
    const TLineSums sums(setup, lines);
    const TBlockInputs inputs{setup, TScreenRange{}, sums.factors, sums.evenLines,
                              WidestVectorWidth()};
    std::vector<double> x(sines.size()), r(sines.size()), sum(sines.size(), 0.0);
    for (std::size_t i = 0; i < sines.size(); ++i) {
        const double cosine = std::sqrt((1.0 - sines[i]) * (1.0 + sines[i]));
        r[i] = setup.D / cosine;
        x[i] = setup.D * sines[i] / cosine;
    }
    for (std::size_t start = 0; start < sines.size(); start += RunPoints) {
        const std::size_t n = std::min(RunPoints, sines.size() - start);
        AddRun(inputs, TPointRun{&x[start], &sines[start], &r[start], &sum[start], n});
    }
    return sum;
}
