/*
 * Holds the constant table that ties each slider row to its label texts, its range and the members
 * of the positions and the setup it drives. Callers walk the whole table or fetch one row by its
 * enum value, and both ways give references to the same compile-time data. A spacing position of
 * 100 reads 100 * 0.001 = 0.1 mm and becomes 100 * 1e-6 = 1e-4 m.
 */
#include "SliderRows.h"

namespace {

using enum TSliderRow;

// The value labels start with the texts of the design, not with the formatted positions:
// "0,1" keeps its comma whatever the decimal separator.
constexpr std::array<TSliderRowFacts, SliderRowCount> Rows{{
    {.row = ScreenDistance,
     .texts = {" D =", "2", "m"},
     .range = {100, 10000, 2000, 1, 1},
     .displayScale = 0.001,
     .position = &TSliderPositions::D,
     .parameter = &TSetup::D,
     .siPerPosition = 0.001},
    {.row = ApertureCount,
     .texts = {"M= ", "2", ""},
     .range = {1, 1000, 2, 1, 1},
     .displayScale = 1.0,
     .position = &TSliderPositions::M,
     .parameter = &TSetup::M,
     .siPerPosition = 1.0},
    {.row = Spacing,
     .texts = {"d =", "0,1", "mm"},
     .range = {1, 5000, 100, 1, 1},
     .displayScale = 0.001,
     .position = &TSliderPositions::d,
     .parameter = &TSetup::d,
     .siPerPosition = 1e-6},
    {.row = Wavelength,
     .texts = {"λ =", "546", "nm"},
     .range = {10, 1000, 546, 1, 1},
     .displayScale = 1.0,
     .position = &TSliderPositions::lambda,
     .parameter = &TSetup::lambda,
     .siPerPosition = 1e-9},
    {.row = ApertureSize,
     .texts = {"p =", "10", "µ"},
     .range = {1, 10000, 100, 1, 1},
     .displayScale = 0.1,
     .position = &TSliderPositions::p,
     .parameter = &TSetup::p,
     .siPerPosition = 1e-7},
}};

// Swapping two entries breaks the build here, before a lookup could return another row's facts.
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < Rows.size(); ++i)
        if (SliderIndex(Rows[i].row) != i)
            return false;
    return true;
}
static_assert(RowsInEnumOrder(), "SliderRowFacts looks a row up by its place in the table");

} // namespace

const std::array<TSliderRowFacts, SliderRowCount> &SliderRows() {
    return Rows;
}

// A value cast from outside the enum makes at() throw std::out_of_range.
const TSliderRowFacts &SliderRowFacts(TSliderRow row) {
    return Rows.at(SliderIndex(row));
}
