#pragma once
// The ready set-ups of the "Příklady" submenu, in the menu's order: the sliders' positions,
// the range and step texts, the light, the item's text and the one-line explanation its
// status tip gives. Choosing one sets the controls and draws at once.
#include "LightSources.h"
#include "SliderRows.h"
#include "UiText.h"

#include <array>
#include <string_view>

struct TExample {
    std::string_view objectName;
    TUiText text;
    TUiText explanation;
    TSliderPositions sliders;
    double fromMm, toMm; // "Od:", "Do:", written with the program's decimal separator
    int steps;           // "Kroků:"
    TLightSource source;
};

inline constexpr std::size_t ExampleCount = 7;

const std::array<TExample, ExampleCount> &ExampleList();
