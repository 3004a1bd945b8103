#pragma once
// The body of AddEvenWavenumberScreenIntensities for one vector width, included by the unit of
// that width only. Everything here has internal linkage, as in the line sum's body.
#include "EvenWavenumberBlocks.h"
#include "EvenWavenumberLanes.h"
#include "EvenWavenumberScreen.h"

namespace {

template <typename V, std::size_t Channels> struct TChannelSums {
    typename V::T channel[Channels];
};

// A vector of pixels: the curve's lane along x, s_v along y, bv = p v / 2 its constant.
template <typename V, typename TLane, std::size_t Channels> struct TScreenLane {
    using T = typename V::T;
    TLane alongX;
    T bv, inverseBv, noHeight; // noHeight where bv is negligible: on the row y = 0
    TPhaseSequence<V> alongY{};

    TScreenLane(const TLane &lane, T constant)
        : alongX(lane), bv(constant), inverseBv(V::Div(V::Set(1.0), constant)),
          noHeight(V::NotGreater(V::Abs(constant), V::Set(NegligibleConstant))) {}

    void Seed(double k, double dk) {
        alongX.Seed(k, dk);
        alongY = SineSequence<V>(PhaseSeed<V>(bv, k, dk), inverseBv, noHeight, k, dk);
    }
    void Reverse() {
        alongX.Reverse();
        alongY = alongY.Reversed();
    }
    // Each channel's weight times the line's (s_beta * G * s_v)^2.
    void Add(TChannelSums<V, Channels> &sums, const TEvenScreenLineFactor &line) {
        const T sv = alongY.s;
        alongY.Advance();
        const T raw = V::Mul(alongX.NextSquare(line.bound), V::Mul(sv, sv));
        for (std::size_t c = 0; c < Channels; ++c)
            sums.channel[c] = V::MulAdd(raw, V::Load(line.weight[c]), sums.channel[c]);
    }
};

// The pixels [start, start + Width) of the run, the last ones padded with x = 0.
template <typename V, typename TLane, std::size_t Channels>
TScreenLane<V, TLane, Channels> PixelLane(const TScreenRun &run, std::size_t start,
                                          const TApertureRow &row) {
    using T = typename V::T;
    constexpr std::size_t Width = V::Width;
    double xs[Width], xSquared[Width];
    for (std::size_t j = 0; j < Width; ++j) {
        const bool in = start + j < run.count;
        xs[j] = in ? run.x[start + j] : 0.0;
        xSquared[j] = in ? run.xSquared[start + j] : 0.0;
    }
    const T r = V::Sqrt(V::Add(V::Set(run.rowRadiusSquared), V::Load(xSquared)));
    const T inverseR = V::Div(V::Set(1.0), r);
    return {TLane(GeometryOf<V>(V::Load(xs), inverseR, row), row.M),
            V::Mul(V::Set(0.5 * row.p * run.y), inverseR)};
}

// Adds a lane's sums, times 1/r^2, to its pixels.
template <typename V, typename TLane, std::size_t Channels>
void AddToPixels(const TScreenRun &run, std::size_t start,
                 const TScreenLane<V, TLane, Channels> &lane,
                 const TChannelSums<V, Channels> &sums) {
    constexpr std::size_t Width = V::Width;
    const typename V::T inverseR = lane.alongX.at.inverseR;
    const typename V::T falloff = V::Mul(inverseR, inverseR);
    for (std::size_t c = 0; c < Channels; ++c) {
        double values[Width];
        V::Store(values, V::Mul(sums.channel[c], falloff));
        for (std::size_t j = 0; j < Width && start + j < run.count; ++j)
            run.sums[c][start + j] += values[j];
    }
}

// One vector of pixels at a time: a lane of the screen has a sequence more than the curve's and
// a sum per channel, and two of them would not fit in the registers.
template <typename V, typename TLane, std::size_t Channels>
void AddScreenWithLanes(const TScreenRun &run, const TApertureRow &row,
                        const TEvenScreenLines &lines) {
    constexpr std::size_t Width = V::Width;
    for (std::size_t start = 0; start < run.count; start += Width) {
        TScreenLane<V, TLane, Channels> lane = PixelLane<V, TLane, Channels>(run, start, row);
        TChannelSums<V, Channels> sums{};
        AddLinesInBlocks(lane, sums, lines.lines.data(), lines.lines.size(), lines.firstK,
                         lines.stepK);
        AddToPixels(run, start, lane, sums);
    }
}

template <typename V, std::size_t Channels>
void AddScreenOfChannels(const TScreenRun &run, const TApertureRow &row,
                         const TEvenScreenLines &lines) {
    WithLaneFor<V>(row.M, [&](auto type) {
        AddScreenWithLanes<V, typename decltype(type)::Lane, Channels>(run, row, lines);
    });
}

template <typename V>
void AddEvenWavenumberScreenBody(const TScreenRun &run, const TApertureRow &row,
                                 const TEvenScreenLines &lines, std::size_t channels) {
    switch (channels) {
    case 1:
        return AddScreenOfChannels<V, 1>(run, row, lines);
    case 2:
        return AddScreenOfChannels<V, 2>(run, row, lines);
    default:
        return AddScreenOfChannels<V, 3>(run, row, lines);
    }
}

} // namespace
