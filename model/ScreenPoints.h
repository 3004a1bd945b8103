#pragma once
// The screen's part of the formula (IntensityFactors.h) at the points of a range: each point's
// position, angle, sine of the angle and distance r. Only the screen distance and the range
// change it, so it is kept between tables: a step of the light's or the apertures' sliders
// computes only the rest.
#include "IntensityKernel.h"
#include "Setup.h"

#include <array>
#include <cstddef>
#include <memory>

class TPointWorkers;

struct TScreenPoints {
    static constexpr std::size_t Capacity = TIntensityTable::Capacity;
    std::array<double, Capacity> x{};
    std::array<double, Capacity> theta{};
    std::array<double, Capacity> sinTheta{};
    std::array<double, Capacity> r{};
    std::size_t count = 0;
};

class TKeptScreenPoints {
public:
    // The points of range at the screen distance D, computed anew unless the last call had
    // the same D, the same first position, step and count, bit for bit, and the same kernel.
    const TScreenPoints &For(double D, const TScreenRange &range, TPointWorkers *workers,
                             TFormulaKernel kernel);
    // The next call computes them anew.
    void Forget() { kept_ = false; }

private:
    struct TKey {
        double D, xmin, dx;
        std::size_t count;
        TFormulaKernel kernel;
    };
    static bool SameBits(const TKey &a, const TKey &b);

    std::unique_ptr<TScreenPoints> points_ = std::make_unique<TScreenPoints>();
    TKey key_{};
    bool kept_ = false;
};
