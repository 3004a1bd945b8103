#include "SliderRowLayout.h"

#include <array>

namespace {

// In the order of TSliderRow, from top to bottom.
constexpr std::array<TSliderRowLayout, SliderRowCount> Rows{{
    {"ScrollBar1", "Label4", "Label1", "Label15", 16},
    {"ScrollBar2", "Label5", "Label2", "", 40},
    {"ScrollBar3", "Label6", "Label3", "Label17", 64},
    {"ScrollBar4", "Label7", "Label8", "Label18", 88},
    {"ScrollBar5", "Label14", "Label13", "Label9", 112},
}};

} // namespace

const TSliderRowLayout &SliderRowLayout(TSliderRow row) {
    return Rows.at(SliderIndex(row));
}
