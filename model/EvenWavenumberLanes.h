#pragma once
// The point vectors the even-wavenumber kernels carry through their lines
// (EvenWavenumberKernel.h, EvenWavenumberScreen.h): their geometry and the sequences of their
// phases, for the two ways of finding the array factor G; each gives a line's (s_beta * G)^2.
// Included by the units of one width only; everything here has internal linkage, as in the
// line sum's body.
#include "EvenWavenumberKernel.h"
#include "EvenWavenumberSequences.h"

namespace {

// A phase's constant c at most this small counts as zero: sin(k c) / c is then k to the last
// bit for every wavenumber and M the sliders give.
constexpr double NegligibleConstant = 1e-200;

// One vector of points: 1/r and the constants of the phases beta = k bp and delta/2 = k bd,
// bp = p w and bd = d w with w = x / 2r (sin(theta) = x / r).
template <typename V> struct TPointGeometry {
    using T = typename V::T;
    T inverseR, bp, bd, inverseBp, inverseBd, noWidth, onAxis;
};

// The constants of points at x with 1/r. Where 1/r is 0 (the fall-off has reached zero) w is
// 0 and the sequences keep their limits.
template <typename V>
TPointGeometry<V> GeometryOf(typename V::T x, typename V::T inverseR, const TApertureRow &row) {
    using T = typename V::T;
    const T negligible = V::Set(NegligibleConstant);
    TPointGeometry<V> geometry;
    geometry.inverseR = inverseR;
    const T w = V::Mul(V::Mul(x, V::Set(0.5)), inverseR);
    const T inverseW = V::Div(V::Set(1.0), w);
    geometry.bp = V::Mul(V::Set(row.p), w);
    geometry.bd = V::Mul(V::Set(row.d), w);
    geometry.inverseBp = V::Mul(inverseW, V::Set(1.0 / row.p));
    geometry.inverseBd = V::Mul(inverseW, V::Set(1.0 / row.d));
    geometry.noWidth = V::NotGreater(V::Abs(geometry.bp), negligible);
    geometry.onAxis = V::NotGreater(V::Abs(geometry.bd), negligible);
    return geometry;
}

// The points [start, start + Width), the last ones padded with x = 0, r = 1.
template <typename V>
TPointGeometry<V> PointGeometry(const TPointRun &points, std::size_t start,
                                const TApertureRow &row) {
    constexpr std::size_t Width = V::Width;
    double xs[Width], rs[Width];
    for (std::size_t j = 0; j < Width; ++j) {
        const bool in = start + j < points.count;
        xs[j] = in ? points.x[start + j] : 0.0;
        rs[j] = in ? points.r[start + j] : 1.0;
    }
    return GeometryOf<V>(V::Load(xs), V::Div(V::Set(1.0), V::Load(rs)), row);
}

// s_beta = sin(beta) / bp, k_n where bp is negligible.
template <typename V>
TPhaseSequence<V> SingleApertureSequence(const TPointGeometry<V> &at, double k, double dk) {
    return SineSequence<V>(PhaseSeed<V>(at.bp, k, dk), at.inverseBp, at.noWidth, k, dk);
}

// G = s_M / s_1 with s_1 = sin(delta/2) / bd and s_M = sin(M delta/2) / bd, k_n and M k_n
// on the axis: one division per line. M delta/2's e^{ig} and e^{ih} are delta/2's to the M-th
// power, so its phase stays M times delta/2's whatever the roundings, and G keeps its limit M
// at the principal maxima.
template <typename V> struct TQuotientLane {
    using T = typename V::T;
    TPointGeometry<V> at;
    double M;
    TPhaseSequence<V> single, pair, all;

    TQuotientLane(const TPointGeometry<V> &geometry, double apertures)
        : at(geometry), M(apertures) {}

    void Seed(double k, double dk) {
        const TPhaseSeed<V> delta = PhaseSeed<V>(at.bd, k, dk);
        single = SingleApertureSequence<V>(at, k, dk);
        pair = SineSequence<V>(delta, at.inverseBd, at.onAxis, k, dk);
        all = SineSequence<V>(delta.Power(static_cast<unsigned long long>(M)), at.inverseBd,
                              at.onAxis, M * k, M * dk);
    }

    void Reverse() {
        single = single.Reversed();
        pair = pair.Reversed();
        all = all.Reversed();
    }

    // The current line's (s_beta * G)^2, never above the line's bound (M k_n)^2, which also
    // stands in where rounding leaves 0/0; then on to the next line.
    T NextSquare(const double *bound) {
        const T u = V::Mul(single.s, V::Div(all.s, pair.s));
        single.Advance();
        pair.Advance();
        all.Advance();
        return V::Min(V::Mul(u, u), V::Load(bound));
    }
};

// For M = 2J (Odd false) or 2J + 1 (Odd true) the array factor is a sum of cosines, no
// division:
//   G = sum_{j=0}^{M-1} e^{i (M-1-2j) delta/2}
//     = 2 cos(delta/2) + 2 cos(3 delta/2) + ... + 2 cos((2J-1) delta/2)    (M = 2J)
//     = 1 + 2 cos(delta) + 2 cos(2 delta) + ... + 2 cos(J delta)           (M = 2J + 1).
template <typename V, std::size_t J, bool Odd> struct TCosineSumLane {
    using T = typename V::T;
    TPointGeometry<V> at;
    TPhaseSequence<V> single;
    TPhaseSequence<V> cosines[J > 0 ? J : 1];

    TCosineSumLane(const TPointGeometry<V> &geometry, double) : at(geometry) {}

    void Seed(double k, double dk) {
        single = SingleApertureSequence<V>(at, k, dk);
        if constexpr (J > 0) {
            const TPhaseSeed<V> delta = PhaseSeed<V>(at.bd, k, dk);
            const TPhaseSeed<V> twice = delta.Times(delta);
            TPhaseSeed<V> multiple = Odd ? twice : delta;
#pragma GCC unroll 8
            for (std::size_t j = 0; j < J; ++j) {
                cosines[j] = CosineSequence<V>(multiple);
                multiple = multiple.Times(twice);
            }
        }
    }

    void Reverse() {
        single = single.Reversed();
#pragma GCC unroll 8
        for (std::size_t j = 0; j < J; ++j)
            cosines[j] = cosines[j].Reversed();
    }

    // The current line's (s_beta * G)^2, then on to the next line. A sum of cosines stays
    // within its bound by itself.
    T NextSquare(const double *) {
        T u = single.s; // s_beta * G
        if constexpr (J > 0) {
            T G = cosines[0].s;
#pragma GCC unroll 8
            for (std::size_t j = 1; j < J; ++j)
                G = V::Add(G, cosines[j].s);
            if constexpr (Odd)
                G = V::Add(G, V::Set(1.0));
#pragma GCC unroll 8
            for (std::size_t j = 0; j < J; ++j)
                cosines[j].Advance();
            u = V::Mul(u, G);
        }
        single.Advance();
        return V::Mul(u, u);
    }
};

template <typename TLane> struct TLaneType { using Lane = TLane; };

// Calls with(TLaneType<lane>{}) with the lane that finds G for M apertures: a sum of cosines
// up to five, the quotient beyond.
template <typename V, typename TWith> void WithLaneFor(double M, TWith with) {
    switch (static_cast<int>(M)) {
    case 1:
        return with(TLaneType<TCosineSumLane<V, 0, true>>{});
    case 2:
        return with(TLaneType<TCosineSumLane<V, 1, false>>{});
    case 3:
        return with(TLaneType<TCosineSumLane<V, 1, true>>{});
    case 4:
        return with(TLaneType<TCosineSumLane<V, 2, false>>{});
    case 5:
        return with(TLaneType<TCosineSumLane<V, 2, true>>{});
    default:
        return with(TLaneType<TQuotientLane<V>>{});
    }
}

} // namespace
