#pragma once
// For the tests of the fringe strips: the strip's colour of a wavelength at an intensity,
// none for light the eye does not see. Needs the presentation library.
#include "LightColour.h"

#include <optional>

inline std::optional<TColor> StripColour(double nanometres, double intensity) {
    const std::optional<TLinearRgb> colour = SpectralColour(nanometres);
    if (!colour)
        return std::nullopt;
    return StripColour(*colour, intensity);
}
