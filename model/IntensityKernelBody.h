#pragma once
// The body of ComputeRawIntensities for one vector width, included by the unit of that width
// only (internal linkage, as LineSumKernelBody.h explains). Line by line the operations of
// IntensityFactors and RawIntensity; their branches become selections.
#include "IntensityKernel.h"

namespace {

template <typename V>
void FormulaAt(const TFormulaConstants &c, const double *xs, double *thetas, double *raws) {
    using T = typename V::T;
    const T zero = V::Set(0.0), one = V::Set(1.0), half = V::Set(0.5), two = V::Set(2.0);
    const T D = V::Set(c.D), m = V::Set(c.M);
    const T x = V::Load(xs);
    const T theta = V::Atan(V::Div(x, D));
    const T delta = V::Mul(V::Sin(theta), V::Set(c.kd));
    const T r = V::Sqrt(V::Add(V::Mul(D, D), V::Mul(x, x)));
    const auto onAxis = V::Equal(x, zero);
    // (1/r) * sin(beta)/beta, 1 on the axis and where beta is 0
    const T beta = V::Div(V::Mul(V::Set(c.kp), x), V::Mul(two, r));
    const T S = V::Select(V::Or(onAxis, V::Equal(beta, zero)), one, V::Div(V::Sin(beta), beta));
    const T amplitude = V::Mul(V::Div(one, r), S);
    // sin(M*delta/2) / sin(delta/2), M on the axis and where sin(delta/2) is 0
    const T halfDeltaSine = V::Sin(V::Mul(delta, half));
    const T quotient = V::Div(V::Sin(V::Mul(V::Mul(m, delta), half)), halfDeltaSine);
    const T G = V::Select(V::Or(onAxis, V::Equal(halfDeltaSine, zero)), m, quotient);
    // zero where the 1/r fall-off has reached it (an infinite r)
    const T raw = V::Mul(V::Mul(amplitude, amplitude), V::Mul(G, G));
    const auto farOut = V::Equal(r, V::Set(__builtin_inf()));
    V::Store(thetas, theta);
    V::Store(raws, V::Select(farOut, zero, raw));
}

template <typename V> void RawIntensitiesBody(const TFormulaConstants &c, const TFormulaRun &run) {
    constexpr std::size_t Width = V::Width;
    std::size_t start = 0;
    for (; start + Width <= run.count; start += Width)
        FormulaAt<V>(c, run.x + start, run.theta + start, run.raw + start);
    if (start == run.count)
        return;
    // The last points, padded with x = 0.
    const std::size_t n = run.count - start;
    double x[Width] = {}, theta[Width], raw[Width];
    for (std::size_t j = 0; j < n; ++j)
        x[j] = run.x[start + j];
    FormulaAt<V>(c, x, theta, raw);
    for (std::size_t j = 0; j < n; ++j) {
        run.theta[start + j] = theta[j];
        run.raw[start + j] = raw[j];
    }
}

} // namespace
