#pragma once
// Where the main window puts a parameter slider row: its controls' object names and its top
// edge in the parameter box. The row's physics and texts are the model's (SliderRows.h).
#include "SliderRows.h"

#include <string_view>

struct TSliderRowLayout {
    // A row without a unit label has an empty unitLabel.
    std::string_view slider, symbolLabel, valueLabel, unitLabel;
    int top; // design pixels
};

const TSliderRowLayout &SliderRowLayout(TSliderRow row);
