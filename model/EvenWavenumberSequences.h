#pragma once
// The sequences the even-wavenumber kernel steps through its lines (EvenWavenumberKernel.h),
// for one vector width: V is the width's operations. Included by the units of one width only;
// everything here has internal linkage, as in the line sum's body.
#include <cstddef>

namespace {

template <typename V> struct TComplex { typename V::T re, im; };

template <typename V> TComplex<V> ComplexTimes(const TComplex<V> &a, const TComplex<V> &b) {
    return {V::NegMulAdd(a.im, b.im, V::Mul(a.re, b.re)),
            V::MulAdd(a.re, b.im, V::Mul(a.im, b.re))};
}

// z^m by repeated squaring, m >= 1.
template <typename V> TComplex<V> ComplexPower(TComplex<V> z, unsigned long long m) {
    TComplex<V> result = z;
    bool first = true;
    for (;;) {
        if (m & 1) {
            result = first ? z : ComplexTimes<V>(result, z);
            first = false;
        }
        m >>= 1;
        if (m == 0)
            return result;
        z = ComplexTimes<V>(z, z);
    }
}

// A phase k_n c at a block's lines n = 0, 1, ... is g + (2n + 1) h with g = k_0 c - h and
// h = dk c / 2; the seed holds e^{ig} and e^{ih}. A multiple m of the phase has the seed's
// m-th powers.
template <typename V> struct TPhaseSeed {
    TComplex<V> g, h;

    TPhaseSeed Power(unsigned long long m) const {
        return {ComplexPower<V>(g, m), ComplexPower<V>(h, m)};
    }
    TPhaseSeed Times(const TPhaseSeed &other) const {
        return {ComplexTimes<V>(g, other.g), ComplexTimes<V>(h, other.h)};
    }
};

template <typename V> TPhaseSeed<V> PhaseSeed(typename V::T c, double k, double dk) {
    using T = typename V::T;
    const T h = V::Mul(c, V::Set(0.5 * dk));
    TPhaseSeed<V> seed;
    V::SinCos(h, seed.h.im, seed.h.re);
    V::SinCos(V::Sub(V::Mul(c, V::Set(k)), h), seed.g.im, seed.g.re);
    return seed;
}

// A sine or cosine of the phase at the lines n = 0, 1, ...: s is the current line's value,
// step = s_n - s_{n-1}, q = 2 - 2 cos(2h); then
//   step_{n+1} = step_n - q s_n,  s_{n+1} = s_n + step_{n+1}
// is s_{n+1} = 2 cos(2h) s_n - s_{n-1}, and the small step keeps the rounding small. Where
// cos(2h) < 0 the sequence is (-1)^n s_n instead, whose angle 2h - pi lies within pi/2 of
// zero, so q stays in [0, 2], where the steps' errors do not grow; the intensity squares the
// sequences' products, so the sign does not matter.
template <typename V> struct TPhaseSequence {
    using T = typename V::T;
    T s, step, q;

    void Advance() {
        step = V::NegMulAdd(q, s, step);
        s = V::Add(s, step);
    }

    // The same sequence backwards, from the line before this one: s_{n-1} = s_n - step_n and
    // its step s_{n-1} - s_n.
    TPhaseSequence Reversed() const { return {V::Sub(s, step), V::Sub(V::Set(0.0), step), q}; }
};

// Where sin(h)^2 <= cos(h)^2, that is cos(2h) >= 0.
template <typename V> typename V::T NearZeroAngle(const TPhaseSeed<V> &seed) {
    return V::NotGreater(V::Abs(seed.h.im), V::Abs(seed.h.re));
}

template <typename V> typename V::T StepFactor(const TPhaseSeed<V> &seed, typename V::T nearZero) {
    const typename V::T sine = seed.h.im, cosine = seed.h.re;
    return V::Mul(V::Set(4.0), V::Select(nearZero, V::Mul(sine, sine), V::Mul(cosine, cosine)));
}

// sin(phase) / b: s_0 = sin(g + h), s_0 - s_{-1} = 2 cos(g) sin(h), s_0 + s_{-1} =
// 2 sin(g) cos(h). Where b is negligible, the limit s_n = m k_n (m = c / b), given as its
// first value and step.
template <typename V>
TPhaseSequence<V> SineSequence(const TPhaseSeed<V> &seed, typename V::T inverseB,
                               typename V::T negligible, double limit, double limitStep) {
    using T = typename V::T;
    const T sineG = seed.g.im, cosineG = seed.g.re, sineH = seed.h.im, cosineH = seed.h.re;
    const T nearZero = NearZeroAngle<V>(seed);
    const T s = V::Mul(V::MulAdd(sineG, cosineH, V::Mul(cosineG, sineH)), inverseB);
    const T step = V::Mul(V::Select(nearZero, V::Mul(cosineG, sineH), V::Mul(sineG, cosineH)),
                          V::Mul(V::Set(2.0), inverseB));
    return {V::Select(negligible, V::Set(limit), s), V::Select(negligible, V::Set(limitStep), step),
            V::Select(negligible, V::Set(0.0), StepFactor<V>(seed, nearZero))};
}

// 2 cos(phase): s_0 = 2 cos(g + h), s_0 - s_{-1} = -4 sin(g) sin(h), q = 4 sin^2(h) in
// [0, 4]. The array factor adds these up, so each keeps its sign: none follows (-1)^n s_n.
// Where the phase is zero throughout (on the axis), 2.
template <typename V> TPhaseSequence<V> CosineSequence(const TPhaseSeed<V> &seed) {
    using T = typename V::T;
    const T sineG = seed.g.im, cosineG = seed.g.re, sineH = seed.h.im, cosineH = seed.h.re;
    const T s = V::Mul(V::Set(2.0), V::NegMulAdd(sineG, sineH, V::Mul(cosineG, cosineH)));
    const T step = V::Mul(V::Set(-4.0), V::Mul(sineG, sineH));
    return {s, step, V::Mul(V::Set(4.0), V::Mul(sineH, sineH))};
}

} // namespace
