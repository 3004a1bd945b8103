#include "Intensity.h"

#include <cmath>

namespace {

// The program's value of 2*pi, ten significant digits.
constexpr double TwoPi = 6.283185308;

double RawIntensity(const TSetup &s, double x) {
    const double k = TwoPi / s.lambda;
    const double theta = std::atan(x / s.D);
    const double delta = std::sin(theta) * (k * s.d);
    const double r = std::sqrt(s.D * s.D + x * x);
    if (std::isinf(r))
        return 0.0; // the 1/r fall-off has reached zero

    // At x = 0 both factors take their limits. The same limits stand in wherever the quotient
    // would be 0/0 for a non-zero x (an angle or a phase that underflows).
    double S = 1.0;
    double G = s.M;
    if (x != 0.0) {
        const double beta = (k * s.p * x) / (2.0 * r);
        if (beta != 0.0)
            S = std::sin(beta) / beta;
        const double halfDeltaSine = std::sin(delta * 0.5);
        if (halfDeltaSine != 0.0)
            G = std::sin(s.M * delta * 0.5) / halfDeltaSine;
    }
    const double amplitude = (1.0 / r) * S;
    return amplitude * amplitude * (G * G);
}

} // namespace

void ComputeIntensity(const TSetup &setup, const TScreenRange &range, TIntensityTable &table) {
    // Points i = 0, 1, ... while i < N + 1, never more than the table holds.
    std::size_t count = 0;
    while (count < TIntensityTable::Capacity && static_cast<double>(count) < range.N + 1.0)
        ++count;
    table.count = count;

    for (std::size_t i = 0; i < count; ++i)
        table.x[i] = static_cast<double>(i) * range.dx + range.xmin;

    for (std::size_t i = 0; i < count; ++i)
        table.I[i] = RawIntensity(setup, table.x[i]);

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
