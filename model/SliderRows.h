#pragma once
// The five parameter sliders' physics, one description per row: the slider's range, steps and
// start position, the labels' texts and display scale, and the conversion of a position into
// the setup. The window's layout (its controls' names and places: SliderRowLayout.h), the
// slider labels and the draw request all read it.
#include "Setup.h"

#include <array>
#include <cstddef>
#include <string_view>

// The rows from top to bottom.
enum class TSliderRow { ScreenDistance, ApertureCount, Spacing, Wavelength, ApertureSize };

// The sliders' positions, each in its row's position unit.
struct TSliderPositions {
    int D = 0;      // mm
    int M = 0;      // count
    int d = 0;      // µm
    int lambda = 0; // nm
    int p = 0;      // 0.1 µm
};

// The labels' texts at start-up; a row without a unit has an empty unit.
struct TSliderRowTexts {
    std::string_view symbol, startValue, unit;
};

struct TSliderRange {
    int min, max, start, singleStep, pageStep;
};

struct TSliderRowFacts {
    TSliderRow row;
    TSliderRowTexts texts;
    TSliderRange range;
    double displayScale; // label value = position * displayScale, in the unit label's unit
    int TSliderPositions::*position;
    double TSetup::*parameter;
    double siPerPosition; // parameter = position * siPerPosition, in SI units
};

inline constexpr std::size_t SliderRowCount = 5;

// Every row, from top to bottom.
const std::array<TSliderRowFacts, SliderRowCount> &SliderRows();
const TSliderRowFacts &SliderRowFacts(TSliderRow row);

// The row's place from the top, 0 to SliderRowCount - 1.
constexpr std::size_t SliderIndex(TSliderRow row) {
    return static_cast<std::size_t>(row);
}
