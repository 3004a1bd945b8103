#pragma once
// The bodies of ComputeScreenPoints and ComputeRawIntensities for one vector width, included
// by the unit of that width only (internal linkage, as LineSumKernelBody.h explains). Line by
// line the operations of ScreenPoint and IntensityFactorsAt; their branches become selections.
#include "IntensityKernel.h"

#include <array>

namespace {

template <typename V>
void ScreenPointsAt(double D, const double *xs, double *thetas, double *sines, double *rs) {
    const typename V::T d = V::Set(D), x = V::Load(xs);
    const typename V::T theta = V::Atan(V::Div(x, d));
    V::Store(thetas, theta);
    V::Store(sines, V::Sin(theta));
    V::Store(rs, V::Sqrt(V::Add(V::Mul(d, d), V::Mul(x, x))));
}

template <typename V>
void FormulaAt(const TFormulaConstants &c, const double *xs, const double *sines, const double *rs,
               double *raws) {
    using T = typename V::T;
    const T zero = V::Set(0.0), one = V::Set(1.0), half = V::Set(0.5), two = V::Set(2.0);
    const T m = V::Set(c.M);
    const T x = V::Load(xs), r = V::Load(rs);
    const T delta = V::Mul(V::Load(sines), V::Set(c.kd));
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
    V::Store(raws, V::Select(farOut, zero, raw));
}

// Calls at(inputs, outputs) on each whole vector of count points, then on the last points,
// copied into vectors padded with the given values, and copies their outputs back.
template <typename V, std::size_t Inputs, std::size_t Outputs, typename TAt>
void InVectors(std::size_t count, std::array<const double *, Inputs> in,
               std::array<double *, Outputs> out, const std::array<double, Inputs> &padding,
               TAt at) {
    constexpr std::size_t Width = V::Width;
    std::size_t start = 0;
    for (; start + Width <= count; start += Width) {
        at(in, out);
        for (const double *&p : in)
            p += Width;
        for (double *&p : out)
            p += Width;
    }
    const std::size_t n = count - start;
    if (n == 0)
        return;
    double inTail[Inputs][Width], outTail[Outputs][Width];
    std::array<const double *, Inputs> tailIn;
    std::array<double *, Outputs> tailOut;
    for (std::size_t k = 0; k < Inputs; ++k) {
        for (std::size_t j = 0; j < Width; ++j)
            inTail[k][j] = j < n ? in[k][j] : padding[k];
        tailIn[k] = inTail[k];
    }
    for (std::size_t k = 0; k < Outputs; ++k)
        tailOut[k] = outTail[k];
    at(tailIn, tailOut);
    for (std::size_t k = 0; k < Outputs; ++k)
        for (std::size_t j = 0; j < n; ++j)
            out[k][j] = outTail[k][j];
}

template <typename V> void ScreenPointsBody(double D, const TScreenPointRun &run) {
    InVectors<V, 1, 3>(run.count, {run.x}, {run.theta, run.sinTheta, run.r}, {0.0},
                       [D](const auto &in, const auto &out) {
                           ScreenPointsAt<V>(D, in[0], out[0], out[1], out[2]);
                       });
}

template <typename V> void RawIntensitiesBody(const TFormulaConstants &c, const TFormulaRun &run) {
    // padded as the point x = 0 is
    InVectors<V, 3, 1>(
        run.count, {run.x, run.sinTheta, run.r}, {run.raw}, {0.0, 0.0, 1.0},
        [&c](const auto &in, const auto &out) { FormulaAt<V>(c, in[0], in[1], in[2], out[0]); });
}

} // namespace
