#pragma once
// The value a parameter slider's label shows: the position in the row's display unit
// (m, count, mm, nm, µm), as number text.
#include <string>

// sliderNumber 1..5 for D, M, d, lambda, p.
std::string SliderValueText(int sliderNumber, int position);
