#include "Intensity.h"

#include "IntensityFactors.h"
#include "PointWorkers.h"

#include <algorithm>
#include <cmath>

std::size_t PointCount(double N) {
    const double limit = N + 1.0; // i < limit, counted in closed form
    if (!(limit > 0.0))
        return 0;
    if (limit >= static_cast<double>(TIntensityTable::Capacity))
        return TIntensityTable::Capacity;
    return static_cast<std::size_t>(std::ceil(limit));
}

double ScreenPosition(const TScreenRange &range, std::size_t i) {
    return static_cast<double>(i) * range.dx + range.xmin;
}

namespace {

// The raw intensities of the points [begin, end).
void ComputeRawBlock(const TSetup &setup, const TWaveFactors &factors, TFormulaKernel kernel,
                     const TScreenPoints &points, TIntensityTable &table, std::size_t begin,
                     std::size_t end) {
    ComputeRawIntensities(kernel, setup, factors,
                          {&points.x[begin], &points.sinTheta[begin], &points.r[begin],
                           &table.I[begin], end - begin});
}

} // namespace

void ComputeIntensity(const TSetup &setup, const TScreenRange &range, TIntensityTable &table,
                      TKeptScreenPoints &screen, TPointWorkers *workers, TFormulaKernel kernel) {
    const TScreenPoints &points = screen.For(setup.D, range, workers, kernel);
    const std::size_t count = points.count;
    table.count = count;
    std::copy_n(points.x.begin(), count, table.x.begin());
    std::copy_n(points.theta.begin(), count, table.theta.begin());

    const TWaveFactors factors = WaveFactors(setup);
    // A vector kernel computes the sliders' 9 999 points in about 0.4 ms on one thread; with
    // workers beside it the window's step measured more CPU time and no shorter a wait for the
    // frame (their wake-ups cost as much as the blocks they take), so only the scalar kernel,
    // four times slower, shares its points out.
    if (workers && kernel == TFormulaKernel::Scalar) {
        workers->ForBlocks(count, [&](std::size_t begin, std::size_t end) {
            ComputeRawBlock(setup, factors, kernel, points, table, begin, end);
        });
    } else {
        ComputeRawBlock(setup, factors, kernel, points, table, 0, count);
    }

    NormaliseToLargest(table);
}

void ComputeIntensity(const TSetup &setup, const TScreenRange &range, TIntensityTable &table,
                      TPointWorkers *workers, TFormulaKernel kernel) {
    TKeptScreenPoints screen;
    ComputeIntensity(setup, range, table, screen, workers, kernel);
}

void NormaliseToLargest(TIntensityTable &table) {
    const std::size_t count = table.count;
    double maximum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        if (table.I[i] > maximum)
            maximum = table.I[i];
    }
    // An all-zero table (every point too far out for r to be finite) stays zero.
    if (maximum > 0.0) {
        for (std::size_t i = 0; i < count; ++i)
            table.I[i] = table.I[i] / maximum;
    }
}
