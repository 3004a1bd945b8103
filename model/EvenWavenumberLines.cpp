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

std::optional<TEvenWavenumbers> EvenWavenumbers(const std::vector<double> &wavenumbers) {
    if (wavenumbers.size() < EvenWavenumberMinimumLines)
        return std::nullopt;
    const double firstK = wavenumbers.front();
    const double stepK =
        (wavenumbers.back() - firstK) / static_cast<double>(wavenumbers.size() - 1);
    for (std::size_t n = 0; n < wavenumbers.size(); ++n) {
        const double k = wavenumbers[n];
        if (!(std::abs(k - (firstK + static_cast<double>(n) * stepK)) <= EvenStepTolerance * k))
            return std::nullopt;
    }
    return TEvenWavenumbers{firstK, stepK};
}

std::optional<TEvenWavenumbers> EvenWavenumbers(const std::vector<TSpectralLine> &lines) {
    std::vector<double> wavenumbers;
    wavenumbers.reserve(lines.size());
    for (const TSpectralLine &line : lines)
        wavenumbers.push_back(Wavenumber(line));
    return EvenWavenumbers(wavenumbers);
}
