#include "Intensity.h"

#include "VectorState.h"

#include <cmath>

namespace {

// The program's value of 2*pi, ten significant digits.
constexpr double TwoPi = 6.283185308;

// The per-setup factors, computed once per table: k = 2*pi / lambda, k*d and k*p.
struct TWaveFactors {
    double kd;
    double kp;
};

TWaveFactors WaveFactors(const TSetup &s) {
    const double k = TwoPi / s.lambda;
    return {k * s.d, k * s.p};
}

double RawIntensity(const TSetup &s, const TWaveFactors &f, double x) {
    const double theta = std::atan(x / s.D);
    const double delta = std::sin(theta) * f.kd;
    const double r = std::sqrt(s.D * s.D + x * x);
    if (std::isinf(r))
        return 0.0; // the 1/r fall-off has reached zero

    // At x = 0 both factors take their limits. The same limits stand in wherever the quotient
    // would be 0/0 for a non-zero x (an angle or a phase that underflows).
    double S = 1.0;
    double G = s.M;
    if (x != 0.0) {
        const double beta = (f.kp * x) / (2.0 * r);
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
        table.I[i] = RawIntensity(s, factors, table.x[i]);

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
