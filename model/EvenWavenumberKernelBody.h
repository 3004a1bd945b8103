#pragma once
// The body of AddEvenWavenumberIntensities for one vector width, included by the unit of that
// width only. Everything here has internal linkage, as in the line sum's body.
#include "EvenWavenumberBlocks.h"
#include "EvenWavenumberLanes.h"

namespace {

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

template <typename TSum> struct TSumPair { TSum a, b; };

// Two lanes go through the lines together, named apart so that their sequences stay in
// registers: each line's step waits on the one before, and one lane alone would leave the
// processor idle most of the time.
template <typename TLane> struct TLanePair {
    TLane a, b;

    void Seed(double k, double dk) {
        a.Seed(k, dk);
        b.Seed(k, dk);
    }
    void Reverse() {
        a.Reverse();
        b.Reverse();
    }
    template <typename TSum, typename TLine> void Add(TSumPair<TSum> &sums, const TLine &line) {
        a.Add(sums.a, line);
        b.Add(sums.b, line);
    }
};

template <typename V> struct TPointSums { typename V::T value; };

// A vector of the curve's points: each line's weight times its (s_beta * G)^2.
template <typename V, typename TLane> struct TCurveLane {
    TLane lane;

    void Seed(double k, double dk) { lane.Seed(k, dk); }
    void Reverse() { lane.Reverse(); }
    void Add(TPointSums<V> &sums, const TEvenLineFactor &line) {
        sums.value = V::MulAdd(lane.NextSquare(line.bound), V::Load(line.weight), sums.value);
    }
};

template <typename V, typename TLane>
void AddWithLanes(const TPointRun &points, const TApertureRow &row, const TEvenLines &lines) {
    constexpr std::size_t Width = V::Width;
    for (std::size_t start = 0; start < points.count; start += 2 * Width) {
        TLanePair<TCurveLane<V, TLane>> lanes{
            {TLane(PointGeometry<V>(points, start, row), row.M)},
            {TLane(PointGeometry<V>(points, start + Width, row), row.M)}};
        TSumPair<TPointSums<V>> sums{{V::Set(0.0)}, {V::Set(0.0)}};
        AddLinesInBlocks(lanes, sums, lines.lines.data(), lines.lines.size(), lines.firstK,
                         lines.stepK);
        AddToPoints<V>(points, start, lanes.a.lane.at, sums.a.value);
        AddToPoints<V>(points, start + Width, lanes.b.lane.at, sums.b.value);
    }
}

template <typename V>
void AddEvenWavenumberBody(const TPointRun &points, const TApertureRow &row,
                           const TEvenLines &lines) {
    WithLaneFor<V>(row.M, [&](auto type) {
        AddWithLanes<V, typename decltype(type)::Lane>(points, row, lines);
    });
}

} // namespace
