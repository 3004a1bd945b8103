#include "EvenWavenumberLines.h"

#include "IntensityFactors.h"

#include <cmath>

namespace {

// How far a line's k may lie from the even step, relative: a few roundings of
// 1 / (k_0 + n*dk) and of TwoPi / lambda. The phase M delta/2 of every line then keeps its
// own wavelength's value to about 1e-15 of itself, as the one-wavelength computation does.
constexpr double EvenStepTolerance = 2e-15;

double Wavenumber(const TSpectralLine &line) {
    return TwoPi / (line.wavelengthNm * 1e-9);
}

} // namespace

std::optional<TEvenWavenumbers> EvenWavenumbers(const std::vector<TSpectralLine> &lines) {
    if (lines.size() < EvenWavenumberMinimumLines)
        return std::nullopt;
    const double firstK = Wavenumber(lines.front());
    const double stepK =
        (Wavenumber(lines.back()) - firstK) / static_cast<double>(lines.size() - 1);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const double k = Wavenumber(lines[n]);
        if (!(std::abs(k - (firstK + static_cast<double>(n) * stepK)) <= EvenStepTolerance * k))
            return std::nullopt;
    }
    return TEvenWavenumbers{firstK, stepK};
}
