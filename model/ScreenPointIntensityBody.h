#pragma once
// The body of AddScreenLineIntensities for one vector width and channel count, included by
// the unit of that width only (internal linkage, as LineSumKernelBody.h explains). A picture
// needs far less than the curve's last bits: SLEEF's 3.5-ulp sine and cosine.
#include "ScreenPointIntensity.h"

namespace {

// A quotient's numerator and denominator, multiplied up so that a pixel needs one division.
template <typename V> struct TQuotient { typename V::T numerator, denominator; };

// sin(b) / b; 1 / 1 where b is 0.
template <typename V> TQuotient<V> SincOf(typename V::T b) {
    const typename V::T one = V::Set(1.0);
    const typename V::T zero = V::Equal(b, V::Set(0.0));
    return {V::Select(zero, one, V::Sin(b)), V::Select(zero, one, b)};
}

// Up to this many apertures G comes from one cosine and a short recurrence, not two sines.
constexpr double MaxRecurrenceApertures = 6.0;

// G = sin(M h) / sin(h) = U_(M-1)(cos h), the Chebyshev polynomial of the second kind, by its
// recurrence U_(k+1) = 2 cos(h) U_k - U_(k-1) from U_0 = 1, U_1 = 2 cos(h); it is M where
// cos(h) = 1 (the limit) by itself, and exact where the quotient would lose digits near
// sin(h) = 0.
template <typename V> typename V::T FewAperturesG(typename V::T halfDelta, double M) {
    const typename V::T twoCos = V::Mul(V::Set(2.0), V::Cos(halfDelta));
    typename V::T previous = V::Set(1.0), G = twoCos;
    for (int k = 2; k < static_cast<int>(M); ++k) {
        const typename V::T next = V::Sub(V::Mul(twoCos, G), previous);
        previous = G;
        G = next;
    }
    return G;
}

// G = sin(M delta/2) / sin(delta/2) as a quotient: 1 for one aperture (1 everywhere, its limit
// included), the recurrence for a few, the sines' quotient for more, M / 1 at its limit.
template <typename V>
TQuotient<V> ArrayFactorOf(typename V::T halfDelta, typename V::T onAxis, double M) {
    const typename V::T one = V::Set(1.0), m = V::Set(M);
    if (M == 1.0)
        return {one, one};
    if (M <= MaxRecurrenceApertures)
        return {FewAperturesG<V>(halfDelta, M), one};
    const typename V::T halfDeltaSine = V::Sin(halfDelta);
    const typename V::T limit = V::Or(onAxis, V::Equal(halfDeltaSine, V::Set(0.0)));
    return {V::Select(limit, m, V::Sin(V::Mul(m, halfDelta))),
            V::Select(limit, one, halfDeltaSine)};
}

// Width pixels from x, their x^2 and their sums: every line's weighted intensity added.
template <typename V, std::size_t Channels>
void AddLinesAtPixels(const TScreenRun &run, double M, const TScreenLine *lines,
                      std::size_t lineCount, const double *x, const double *xSquared,
                      double *const *sums) {
    using T = typename V::T;
    const T zero = V::Set(0.0), one = V::Set(1.0);
    const T r = V::Sqrt(V::Add(V::Set(run.rowRadiusSquared), V::Load(xSquared)));
    const T inverseR = V::Div(one, r);
    const T xs = V::Load(x);
    const T u = V::Mul(xs, inverseR), v = V::Mul(V::Set(run.y), inverseR);
    const T inverseRSquared = V::Mul(inverseR, inverseR);
    const T onAxis = V::Equal(xs, zero);
    T sum[Channels];
    for (std::size_t c = 0; c < Channels; ++c)
        sum[c] = V::Load(sums[c]);
    for (std::size_t l = 0; l < lineCount; ++l) {
        const TScreenLine &line = lines[l];
        const T halfKp = V::Set(line.halfKp);
        const TQuotient<V> Su = SincOf<V>(V::Mul(halfKp, u)), Sv = SincOf<V>(V::Mul(halfKp, v));
        const TQuotient<V> G = ArrayFactorOf<V>(V::Mul(V::Set(line.halfKd), u), onAxis, M);
        const T numerator = V::Mul(V::Mul(Su.numerator, Sv.numerator), G.numerator);
        const T denominator = V::Mul(V::Mul(Su.denominator, Sv.denominator), G.denominator);
        const T amplitude = V::Div(numerator, denominator);
        const T raw = V::Mul(inverseRSquared, V::Mul(amplitude, amplitude));
        for (std::size_t c = 0; c < Channels; ++c)
            sum[c] = V::Add(sum[c], V::Mul(V::Set(line.weight[c]), raw));
    }
    for (std::size_t c = 0; c < Channels; ++c)
        V::Store(sums[c], sum[c]);
}

template <typename V, std::size_t Channels>
void AddScreenLinesBody(const TScreenRun &run, double M, const TScreenLine *lines,
                        std::size_t lineCount) {
    constexpr std::size_t Width = V::Width;
    std::size_t start = 0;
    for (; start + Width <= run.count; start += Width) {
        double *sums[Channels];
        for (std::size_t c = 0; c < Channels; ++c)
            sums[c] = run.sums[c] + start;
        AddLinesAtPixels<V, Channels>(run, M, lines, lineCount, run.x + start, run.xSquared + start,
                                      sums);
    }
    if (start == run.count)
        return;
    // The last pixels, padded with x = 0.
    const std::size_t n = run.count - start;
    double x[Width] = {}, xSquared[Width] = {}, padded[Channels][Width] = {};
    double *sums[Channels];
    for (std::size_t j = 0; j < n; ++j) {
        x[j] = run.x[start + j];
        xSquared[j] = run.xSquared[start + j];
    }
    for (std::size_t c = 0; c < Channels; ++c) {
        for (std::size_t j = 0; j < n; ++j)
            padded[c][j] = run.sums[c][start + j];
        sums[c] = padded[c];
    }
    AddLinesAtPixels<V, Channels>(run, M, lines, lineCount, x, xSquared, sums);
    for (std::size_t c = 0; c < Channels; ++c)
        for (std::size_t j = 0; j < n; ++j)
            run.sums[c][start + j] = padded[c][j];
}

template <typename V>
void AddScreenLinesOfWidth(const TScreenRun &run, double M, const TScreenLine *lines,
                           std::size_t lineCount, std::size_t channels) {
    switch (channels) {
    case 1:
        AddScreenLinesBody<V, 1>(run, M, lines, lineCount);
        break;
    case 2:
        AddScreenLinesBody<V, 2>(run, M, lines, lineCount);
        break;
    default:
        AddScreenLinesBody<V, 3>(run, M, lines, lineCount);
        break;
    }
}

} // namespace
