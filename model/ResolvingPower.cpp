/*
 * Finds the two neighbouring lines of a source that lie closest together and tells, order by
 * order, whether the grating separates them. The pair's mean wavelength decides which orders fall
 * on the screen; each of those gets an entry, a missing order too, with its flag set.
 */
#include "ResolvingPower.h"

#include "OrderPositions.h"

#include <cmath>
#include <cstdlib>

namespace {

// Order m is on the screen on either side of the axis.
bool OrderOnScreen(int m, const TOrderSpan &orders) {
    const auto inside = [&orders](long long order) {
        return orders.first <= order && order <= orders.last;
    };
    return inside(m) || inside(-m);
}

// m * p / d within a millionth of a whole number other than 0.
bool MissingOrder(int m, const TSetup &setup) {
    // With p / d = 0.5, order 2 gives 1 and is missing, while order 1 gives 0.5 and is not.
    const double ratio = m * setup.p / setup.d;
    const double whole = std::round(ratio);
    return whole >= 1.0 && std::abs(ratio - whole) < 1e-6;
}

} // namespace

std::optional<TResolvingPower> ResolvingPowerFacts(TLightSource source, const TSetup &setup,
                                                   double xmin, double xmax) {
    const std::vector<TSpectralLine> lines = SourceLines(source, setup.lambda / 1e-9);
    if (!HasSeparateLines(source) || lines.size() < 2)
        return std::nullopt;
    std::size_t closest = 1; // lines ascend: the pair (closest - 1, closest)
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].wavelengthNm - lines[i - 1].wavelengthNm <
            lines[closest].wavelengthNm - lines[closest - 1].wavelengthNm)
            closest = i;
    }
    TResolvingPower facts{lines[closest - 1], lines[closest], 0.0, {}};
    const double mean = (facts.shorter.wavelengthNm + facts.longer.wavelengthNm) / 2.0;
    // Lines at 589.0 and 589.6 nm need 589.3 / 0.6, about 982: 500 apertures fall short in order 1
    // (R = 500) and suffice in order 2 (R = 1000).
    facts.needed = mean / (facts.longer.wavelengthNm - facts.shorter.wavelengthNm);
    TSetup atMean = setup;
    atMean.lambda = mean * 1e-9;
    const TOrderSpan orders = OrdersInRange(atMean, xmin, xmax);
    for (int m = 1; m <= ResolvingPowerOrders; ++m) {
        if (!OrderOnScreen(m, orders))
            continue;
        const double R = m * setup.M;
        facts.orders.push_back({m, R, R >= facts.needed, MissingOrder(m, setup)});
    }
    return facts;
}
