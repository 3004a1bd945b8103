#pragma once
// The approximate colour of light of a wavelength, from a table of bands whose bounds are all
// exclusive; a wavelength on a bound (or between 380 and 381 nm) has no colour, and the
// caller then keeps the colour it had.
#include "ColorType.h"

#include <optional>

std::optional<TColor> WavelengthColour(double nanometres);
