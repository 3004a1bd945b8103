#pragma once
// Where the main window puts a parameter slider row: its controls' object names and its top
// edge in the parameter box, and what a screen reader says about the slider: its name and
// its description with the value the row's label shows (%1) and its unit. The row's physics
// and label texts are the model's (SliderRows.h).
#include "SliderRows.h"
#include "UiText.h"

#include <string_view>

struct TSliderRowLayout {
    // A row without a unit label has an empty unitLabel.
    std::string_view slider, symbolLabel, valueLabel, unitLabel;
    int top; // design pixels
    TUiText accessibleName, accessibleDescription;
};

const TSliderRowLayout &SliderRowLayout(TSliderRow row);
