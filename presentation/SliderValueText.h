#pragma once
// The value a parameter slider's label shows: the position in the row's display unit
// (m, count, mm, nm, µm), as number text.
#include "SliderRows.h"

#include <string>

std::string SliderValueText(TSliderRow row, int position);
