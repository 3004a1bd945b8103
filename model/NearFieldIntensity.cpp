/*
 * Computes the near field as a nested loop: at each screen point, each spectral line takes two
 * Fresnel integrals per aperture. What does not depend on x, namely the aperture edges and each
 * line's scale and factor, is worked out once and then only read by the computing threads. Blocks
 * of points write separate entries of the table and share atomics for the points done and for a
 * stop. Normalisation comes last, since it needs the largest value of the finished table.
 */
#include "NearFieldIntensity.h"

#include "FresnelIntegrals.h"
#include "Intensity.h"
#include "PointWorkers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>

namespace {

struct TApertureEdges {
    double left, right; // m
};

// What a line gives every point: the scale of its Fresnel integrals' argument and its factor.
struct TNearFieldLine {
    double s;      // √(2 / (λD)), 1/m
    double factor; // weight · (λD / (2p²))² · |Y|²
};

struct TNearFieldInputs {
    std::vector<TApertureEdges> edges;
    std::vector<TNearFieldLine> lines;
};

// The centres lie symmetrically about x = 0: M = 4 gives -1.5d, -0.5d, 0.5d and 1.5d.
std::vector<TApertureEdges> ApertureEdges(const TSetup &setup) {
    const auto count = static_cast<std::size_t>(setup.M);
    std::vector<TApertureEdges> edges;
    edges.reserve(count);
    for (std::size_t j = 0; j < count; ++j) {
        const double centre = (static_cast<double>(j) - (setup.M - 1.0) / 2.0) * setup.d;
        edges.push_back({centre - setup.p / 2.0, centre + setup.p / 2.0});
    }
    return edges;
}

std::vector<TNearFieldLine> NearFieldLines(const TSetup &setup,
                                           const std::vector<TSpectralLine> &lines) {
    std::vector<TNearFieldLine> nearLines;
    nearLines.reserve(lines.size());
    for (const TSpectralLine &line : lines) {
        const double lambdaD = line.wavelengthNm * 1e-9 * setup.D;
        const double s = std::sqrt(2.0 / lambdaD);
        const std::complex<double> across = 2.0 * FresnelIntegrals(setup.p / 2.0 * s); // F odd
        // Near the axis and far away F(u) ≈ u, so |U·Y|² ≈ (M·p·s)²·(p·s)² = 4M²p⁴/(λD)²;
        // multiplying by scale² = (λD)²/(4p⁴) leaves M² for every wavelength.
        const double scale = lambdaD / (2.0 * setup.p * setup.p);
        nearLines.push_back({s, line.weight * scale * scale * std::norm(across)});
    }
    return nearLines;
}

TNearFieldInputs NearFieldInputs(const TSetup &setup, const std::vector<TSpectralLine> &lines) {
    return {ApertureEdges(setup), NearFieldLines(setup, lines)};
}

// |U|² of one line at x.
double RowIntensity(const std::vector<TApertureEdges> &edges, double s, double x) {
    std::complex<double> U = 0.0;
    for (const TApertureEdges &aperture : edges)
        U += FresnelIntegrals((aperture.right - x) * s) - FresnelIntegrals((aperture.left - x) * s);
    return std::norm(U);
}

// The raw intensity at x; false, with nothing written, when a stop was requested first.
bool PointIntensity(const TNearFieldInputs &in, double x, const std::stop_token &stop,
                    double &intensity) {
    double sum = 0.0;
    for (const TNearFieldLine &line : in.lines) {
        if (stop.stop_requested())
            return false;
        sum += line.factor * RowIntensity(in.edges, line.s, x);
    }
    intensity = sum;
    return true;
}

// The points [begin, end) chunk by chunk; false when stopped.
bool ComputeBlock(const TNearFieldInputs &in, TIntensityTable &table, std::size_t begin,
                  std::size_t end, const TNearFieldControl &control,
                  std::atomic<std::size_t> &done) {
    for (std::size_t chunk = begin; chunk < end; chunk += NearFieldChunkPoints) {
        const std::size_t chunkEnd = std::min(end, chunk + NearFieldChunkPoints);
        for (std::size_t i = chunk; i < chunkEnd; ++i)
            if (!PointIntensity(in, table.x[i], control.stop, table.I[i]))
                return false;
        // fetch_add returns the count before this chunk, so the chunk is added again: 32 done plus
        // 16 reports 48. With several threads the reports may arrive out of order.
        const std::size_t total = done.fetch_add(chunkEnd - chunk) + (chunkEnd - chunk);
        if (control.progress)
            control.progress(total);
    }
    return true;
}

void CopyPositions(const TIntensityTable &from, TIntensityTable &to) {
    // The copies below do not grow the destination: it must already have room for from.count
    // entries.
    if (&from == &to)
        return;
    std::copy_n(from.x.begin(), from.count, to.x.begin());
    std::copy_n(from.theta.begin(), from.count, to.theta.begin());
    to.count = from.count;
}

} // namespace

double NearFieldRawIntensity(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                             double x) {
    double intensity = 0.0;
    // An empty stop token never reports a stop, so the result needs no check.
    PointIntensity(NearFieldInputs(setup, lines), x, {}, intensity);
    return intensity;
}

bool ComputeNearFieldIntensity(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                               const TIntensityTable &positions, TIntensityTable &nearField,
                               const TNearFieldControl &control, TPointWorkers *workers) {
    CopyPositions(positions, nearField);
    const TNearFieldInputs inputs = NearFieldInputs(setup, lines);
    std::atomic<std::size_t> done = 0;
    // Blocks on several threads may clear this; none sets it back, so one stopped block marks the
    // whole table incomplete.
    std::atomic<bool> complete = true;
    const auto block = [&](std::size_t begin, std::size_t end) {
        if (!ComputeBlock(inputs, nearField, begin, end, control, done))
            complete = false;
    };
    if (workers)
        workers->ForBlocks(nearField.count, block);
    else
        block(0, nearField.count);
    // A stopped table still holds entries that were not computed, so it must not reach the
    // normalisation.
    if (!complete)
        return false;
    NormaliseToLargest(nearField);
    return true;
}
