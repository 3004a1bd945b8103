#include "Intensity.h"

#include "IntensityFactors.h"
#include "VectorState.h"

std::size_t PointCount(double N) {
    std::size_t count = 0;
    while (count < TIntensityTable::Capacity && static_cast<double>(count) < N + 1.0)
        ++count;
    return count;
}

double ScreenPosition(const TScreenRange &range, std::size_t i) {
    return static_cast<double>(i) * range.dx + range.xmin;
}

void ComputeIntensity(const TSetup &setup, const TScreenRange &range, TIntensityTable &table) {
    ClearUpperVectorState();
    const std::size_t count = PointCount(range.N);
    table.count = count;

    for (std::size_t i = 0; i < count; ++i)
        table.x[i] = ScreenPosition(range, i);

    const TSetup s = setup; // a local copy: the table's stores cannot alias it
    const TWaveFactors factors = WaveFactors(s);
    for (std::size_t i = 0; i < count; ++i)
        table.I[i] = RawIntensity(IntensityFactors(s, factors, table.x[i]));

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
