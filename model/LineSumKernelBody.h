#pragma once
// The body of AddLineIntensities for one vector width, included by the unit of that width
// only. Everything here has internal linkage: a unit built for AVX2 must not hand an inline
// function to the rest of the program.
#include "LineSumKernel.h"

namespace {

template <typename V> void AddLinesBody(const TPointRun &points, double M, const TLineFactor *lines,
                                         std::size_t lineCount) {
    constexpr std::size_t Width = V::Width;
    const typename V::T zero = V::Set(0.0), one = V::Set(1.0), half = V::Set(0.5), two = V::Set(2.0);
    const typename V::T m = V::Set(M);
    for (std::size_t start = 0; start < points.count; start += Width) {
        const std::size_t n = points.count - start < Width ? points.count - start : Width;
        double xs[Width], sines[Width], rs[Width], sums[Width];
        for (std::size_t j = 0; j < Width; ++j) { // the last run padded with x = 0, r = 1
            const bool in = j < n;
            xs[j] = in ? points.x[start + j] : 0.0;
            sines[j] = in ? points.sineTheta[start + j] : 0.0;
            rs[j] = in ? points.r[start + j] : 1.0;
            sums[j] = in ? points.sum[start + j] : 0.0;
        }
        const typename V::T x = V::Load(xs), sineTheta = V::Load(sines), r = V::Load(rs);
        const typename V::T onAxis = V::Equal(x, zero);
        const typename V::T inverseR = V::Div(one, r);
        typename V::T sum = V::Load(sums);
        for (std::size_t l = 0; l < lineCount; ++l) {
            const TLineFactor &line = lines[l];
            // (1/r) * sin(beta)/beta, beta = k*p*x / (2r); 1 where beta is 0
            const typename V::T beta = V::Div(V::Mul(V::Set(line.kp), x), V::Mul(two, r));
            const typename V::T S = V::Select(V::Equal(beta, zero), one, V::Div(V::Sin(beta), beta));
            const typename V::T amplitude = V::Mul(inverseR, S);
            // sin(M*delta/2) / sin(delta/2), delta = sin(theta)*k*d; M on the axis and where
            // sin(delta/2) is 0
            const typename V::T delta = V::Mul(sineTheta, V::Set(line.kd));
            const typename V::T halfDeltaSine = V::Sin(V::Mul(delta, half));
            const typename V::T quotient = V::Div(V::Sin(V::Mul(V::Mul(m, delta), half)), halfDeltaSine);
            const typename V::T limit = V::Or(onAxis, V::Equal(halfDeltaSine, zero));
            const typename V::T G = V::Select(limit, m, quotient);
            const typename V::T raw = V::Mul(V::Mul(amplitude, amplitude), V::Mul(G, G));
            sum = V::Add(sum, V::Mul(V::Set(line.weight), raw));
        }
        V::Store(sums, sum);
        for (std::size_t j = 0; j < n; ++j)
            points.sum[start + j] = sums[j];
    }
}

} // namespace
