#pragma once
// The body of AddEvenWavenumberIntensities for one vector width, included by the unit of that
// width only. Everything here has internal linkage, as in the line sum's body.
#include "EvenWavenumberLanes.h"

namespace {

// The sequences start afresh from SLEEF's sines every this many lines (white light's fit in
// one block), at the block's middle line, and run from there to both ends: the steps'
// roundings pile up faster than the lines run through, and from the middle each run is half
// as long.
constexpr std::size_t ReseedLines = 256;

// Adds a lane's sum, times 1/r^2, to its points.
template <typename V>
void AddToPoints(const TPointRun &points, std::size_t start, const TPointGeometry<V> &at,
                 typename V::T sum) {
    constexpr std::size_t Width = V::Width;
    double sums[Width];
    V::Store(sums, V::Mul(sum, V::Mul(at.inverseR, at.inverseR)));
    for (std::size_t j = 0; j < Width && start + j < points.count; ++j)
        points.sum[start + j] += sums[j];
}

// Two point vectors go through the lines together, named apart so that their sequences stay
// in registers: each line's step waits on the one before, and one vector alone would leave
// the processor idle most of the time.
template <typename V, typename TLane>
void AddWithLanes(const TPointRun &points, const TApertureRow &row, const TEvenLines &lines) {
    using T = typename V::T;
    constexpr std::size_t Width = V::Width;
    const std::size_t lineCount = lines.lines.size();
    const TEvenLineFactor *factors = lines.lines.data();
    for (std::size_t start = 0; start < points.count; start += 2 * Width) {
        TLane a(PointGeometry<V>(points, start, row), row.M);
        TLane b(PointGeometry<V>(points, start + Width, row), row.M);
        T sumA = V::Set(0.0), sumB = V::Set(0.0);
        for (std::size_t first = 0; first < lineCount; first += ReseedLines) {
            const std::size_t last =
                lineCount - first < ReseedLines ? lineCount : first + ReseedLines;
            const std::size_t middle = first + (last - first) / 2;
            const double k = lines.firstK + static_cast<double>(middle) * lines.stepK;
            a.Seed(k, lines.stepK);
            b.Seed(k, lines.stepK);
            TLane backA = a, backB = b;
            for (std::size_t l = middle; l < last; ++l) {
                sumA = a.AddLine(sumA, factors[l]);
                sumB = b.AddLine(sumB, factors[l]);
            }
            backA.Reverse();
            backB.Reverse();
            for (std::size_t l = middle; l-- > first;) {
                sumA = backA.AddLine(sumA, factors[l]);
                sumB = backB.AddLine(sumB, factors[l]);
            }
        }
        AddToPoints<V>(points, start, a.at, sumA);
        AddToPoints<V>(points, start + Width, b.at, sumB);
    }
}

template <typename V>
void AddEvenWavenumberBody(const TPointRun &points, const TApertureRow &row,
                           const TEvenLines &lines) {
    switch (static_cast<int>(row.M)) {
    case 1:
        return AddWithLanes<V, TCosineSumLane<V, 0, true>>(points, row, lines);
    case 2:
        return AddWithLanes<V, TCosineSumLane<V, 1, false>>(points, row, lines);
    case 3:
        return AddWithLanes<V, TCosineSumLane<V, 1, true>>(points, row, lines);
    case 4:
        return AddWithLanes<V, TCosineSumLane<V, 2, false>>(points, row, lines);
    case 5:
        return AddWithLanes<V, TCosineSumLane<V, 2, true>>(points, row, lines);
    default:
        return AddWithLanes<V, TQuotientLane<V>>(points, row, lines);
    }
}

} // namespace
