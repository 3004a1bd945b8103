#include "ResolvingPower.h"

#include <cmath>

namespace {

// The order's principal maximum on either side lies in [xmin, xmax].
bool OrderOnScreen(int m, double lambda, const TSetup &setup, double xmin, double xmax) {
    const double sine = m * lambda / setup.d;
    if (!(sine < 1.0))
        return false;
    const double x = setup.D * std::tan(std::asin(sine));
    return (xmin <= x && x <= xmax) || (xmin <= -x && -x <= xmax);
}

} // namespace

std::optional<TResolvingPower> ResolvingPowerFacts(const std::vector<TSpectralLine> &lines,
                                                   const TSetup &setup, double xmin,
                                                   double xmax) {
    if (lines.size() < 2)
        return std::nullopt;
    std::size_t closest = 1; // lines ascend: the pair (closest - 1, closest)
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].wavelengthNm - lines[i - 1].wavelengthNm <
            lines[closest].wavelengthNm - lines[closest - 1].wavelengthNm)
            closest = i;
    }
    TResolvingPower facts{lines[closest - 1], lines[closest], 0.0, {}};
    const double mean = (facts.shorter.wavelengthNm + facts.longer.wavelengthNm) / 2.0;
    facts.needed = mean / (facts.longer.wavelengthNm - facts.shorter.wavelengthNm);
    for (int m = 1; m <= ResolvingPowerOrders; ++m) {
        if (!OrderOnScreen(m, mean * 1e-9, setup, xmin, xmax))
            continue;
        const double R = m * setup.M;
        facts.orders.push_back({m, R, R >= facts.needed});
    }
    return facts;
}
