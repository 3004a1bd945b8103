/*
 * Scans a fixed table of bands and returns the colour of the one strictly containing the
 * wavelength: 500 gives clLime, while 580, a bound of two bands, gives nullopt.
 */
#include "WavelengthColour.h"
#include "Colors.h"

#include <array>

namespace {

struct TWavelengthBand {
    double above; // exclusive lower bound, nm
    double below; // exclusive upper bound, nm
    TColor color;
};

constexpr double Unbounded = 1e300;

constexpr std::array<TWavelengthBand, 8> Bands{{
    {-Unbounded, 380, clBlack},
    {381, 410, clPurple},
    {410, 450, clBlue},
    {450, 490, clHighlight},
    {490, 580, clLime},
    {580, 630, clYellow},
    {630, 750, clRed},
    {750, Unbounded, clBlack},
}};

} // namespace

std::optional<TColor> WavelengthColour(double nanometres) {
    for (const TWavelengthBand &band : Bands) {
        // NaN fails both comparisons in every band, so it too has no colour.
        if (band.above < nanometres && nanometres < band.below)
            return band.color;
    }
    return std::nullopt;
}
