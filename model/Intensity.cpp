#include "Intensity.h"

#include "IntensityFactors.h"
#include "PointWorkers.h"

std::size_t PointCount(double N) {
    std::size_t count = 0;
    while (count < TIntensityTable::Capacity && static_cast<double>(count) < N + 1.0)
        ++count;
    return count;
}

double ScreenPosition(const TScreenRange &range, std::size_t i) {
    return static_cast<double>(i) * range.dx + range.xmin;
}

namespace {

// What every block of the per-point loops reads.
struct TPointInputs {
    TSetup setup;
    TWaveFactors factors;
    TScreenRange range;
    TFormulaKernel kernel;
};

// The positions, the angles and the raw intensities of the points [begin, end).
void ComputeRawBlock(const TPointInputs &inputs, TIntensityTable &table, std::size_t begin,
                     std::size_t end) {
    const TScreenRange range = inputs.range; // a local copy: the table's stores cannot alias it
    for (std::size_t i = begin; i < end; ++i)
        table.x[i] = ScreenPosition(range, i);
    ComputeRawIntensities(
        inputs.kernel, inputs.setup, inputs.factors,
        TFormulaRun{&table.x[begin], &table.theta[begin], &table.I[begin], end - begin});
}

} // namespace

void ComputeIntensity(const TSetup &setup, const TScreenRange &range, TIntensityTable &table,
                      TPointWorkers *workers, TFormulaKernel kernel) {
    const std::size_t count = PointCount(range.N);
    table.count = count;

    const TPointInputs inputs{setup, WaveFactors(setup), range, kernel};
    // A vector kernel computes the sliders' 9 999 points in about 0.4 ms on one thread; with
    // workers beside it the window's step measured more CPU time and no shorter a wait for the
    // frame (their wake-ups cost as much as the blocks they take), so only the scalar kernel,
    // four times slower, shares its points out.
    if (workers && kernel == TFormulaKernel::Scalar) {
        workers->ForBlocks(count, [&inputs, &table](std::size_t begin, std::size_t end) {
            ComputeRawBlock(inputs, table, begin, end);
        });
    } else {
        ComputeRawBlock(inputs, table, 0, count);
    }

    NormaliseToLargest(table);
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
