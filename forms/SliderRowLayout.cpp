/*
 * Keeps the slider rows' control names, positions and accessible texts in one constant table and
 * looks them up by row. An entry does not say which row it belongs to, so its place must agree
 * with SliderIndex.
 */
#include "SliderRowLayout.h"

#include <array>

namespace {

// In the order of TSliderRow, from top to bottom.
constexpr std::array<TSliderRowLayout, SliderRowCount> Rows{{
    {"ScrollBar1", "Label4", "Label1", "Label15", 16,
     UiText("SliderRowLayout", "vzdálenost stínítka D"),
     UiText("SliderRowLayout", "posuvník vzdálenosti stínítka, %1 m")},
    {"ScrollBar2", "Label5", "Label2", "", 40, UiText("SliderRowLayout", "počet otvorů M"),
     UiText("SliderRowLayout", "posuvník počtu otvorů, %1")},
    {"ScrollBar3", "Label6", "Label3", "Label17", 64,
     UiText("SliderRowLayout", "vzdálenost otvorů d"),
     UiText("SliderRowLayout", "posuvník vzdálenosti otvorů, %1 mm")},
    {"ScrollBar4", "Label7", "Label8", "Label18", 88, UiText("SliderRowLayout", "vlnová délka λ"),
     UiText("SliderRowLayout", "posuvník vlnové délky, %1 nm")},
    {"ScrollBar5", "Label14", "Label13", "Label9", 112,
     UiText("SliderRowLayout", "rozměr otvoru p"),
     UiText("SliderRowLayout", "posuvník rozměru otvoru, %1 µm")},
}};

} // namespace

// The reference points into the static table and stays valid for the whole run. An index outside
// the table makes at() throw instead of reading past its end.
const TSliderRowLayout &SliderRowLayout(TSliderRow row) {
    return Rows.at(SliderIndex(row));
}
