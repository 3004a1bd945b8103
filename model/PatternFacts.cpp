/*
 * Derives the pattern's facts from the setup by closed formulas, without computing an intensity
 * table. Functions that need whole orders allow for rounding in the quotients d / lambda and d /
 * p. The missing orders combine the step found from d / p with the span of orders on the screen,
 * and the sampling check rests on the width of the widest structure.
 */
#include "PatternFacts.h"

#include "OrderPositions.h"

#include <algorithm>
#include <cmath>

namespace {

// A quotient this close to a whole number counts as one: the sliders' values come in decimal
// steps that binary fractions do not represent exactly.
constexpr double WholeNumberTolerance = 1e-9;

constexpr double RoughlyFresnelNumber = 0.1;
constexpr double FailingFresnelNumber = 1.0;

} // namespace

double FringeSpacing(const TSetup &setup) {
    return setup.lambda * setup.D / setup.d;
}

std::optional<double> FirstOrderPosition(const TSetup &setup) {
    const double sine = setup.lambda / setup.d;
    // Written as a negation so that a NaN quotient also gives no position.
    if (!(sine < 1.0))
        return std::nullopt;
    return ScreenPositionOfSine(sine, setup.D);
}

long long HighestExistingOrder(const TSetup &setup) {
    const double ratio = setup.d / setup.lambda;
    // Shrinking the ratio first keeps a whole quotient from counting its own order: 5 becomes just
    // under 5, ceil gives 5 and the result is 4, while 5.3 gives 5.
    return std::max(0LL, static_cast<long long>(std::ceil(ratio * (1.0 - WholeNumberTolerance))) - 1);
}

std::optional<long long> MissingOrderStep(const TSetup &setup) {
    const double ratio = setup.d / setup.p;
    const double whole = std::round(ratio);
    // The tolerance is relative to the whole number: 0.3 / 0.1 comes out just below 3 and still
    // counts as 3, while 0.5 rounds to 1 and is rejected.
    if (!(whole >= 1.0) || std::abs(ratio - whole) > WholeNumberTolerance * whole)
        return std::nullopt;
    return static_cast<long long>(whole);
}

bool IsMissingOrder(const TSetup &setup, long long m) {
    const std::optional<long long> step = MissingOrderStep(setup);
    return step && m != 0 && m % *step == 0;
}

std::vector<long long> MissingOrdersInRange(const TSetup &setup, double xmin, double xmax,
                                           std::size_t most) {
    std::vector<long long> missing;
    const std::optional<long long> step = MissingOrderStep(setup);
    const TOrderSpan span = OrdersInRange(setup, xmin, xmax);
    if (!step || span.empty())
        return missing;
    // The k-th multiple on each side, k = 1, 2, ..., from the first one inside the span.
    const long long n = *step;
    // Rounds up to the first multiple inside the span: first = 5 and n = 3 give k = 2, order 6.
    // Where the span reaches across the axis the quotient is not positive, and max starts at k =
    // 1, leaving out order 0.
    long long positive = std::max(1LL, (span.first + n - 1) / n);
    long long negative = std::max(1LL, (-span.last + n - 1) / n);
    while (missing.size() < most) {
        const bool positiveIn = positive <= span.last / n;
        const bool negativeIn = -negative >= span.first / n;
        if (!positiveIn && !negativeIn)
            break;
        // The smaller k goes first, the positive side on a tie: the span -7 to 7 with n = 3 and
        // most = 3 collects 3, -3, 6, sorted afterwards to -3, 3, 6.
        if (positiveIn && (!negativeIn || positive <= negative))
            missing.push_back(n * positive++);
        else
            missing.push_back(-n * negative++);
    }
    std::sort(missing.begin(), missing.end());
    return missing;
}

double FresnelNumber(const TSetup &setup) {
    const double halfWidth = ((setup.M - 1.0) * setup.d + setup.p) / 2.0;
    return halfWidth * halfWidth / (setup.lambda * setup.D);
}

TFarFieldValidity FarFieldValidity(double fresnelNumber) {
    if (fresnelNumber < RoughlyFresnelNumber)
        return TFarFieldValidity::Holds;
    if (fresnelNumber <= FailingFresnelNumber)
        return TFarFieldValidity::Roughly;
    return TFarFieldValidity::Fails;
}

double PrincipalMaximumWidth(const TSetup &setup) {
    return setup.lambda * setup.D / WidestStructure(setup);
}

double WidestStructure(const TSetup &setup) {
    // With one aperture the spacing d has no meaning, so only p counts.
    return setup.M > 1.0 ? std::max(setup.M * setup.d, setup.p) : setup.p;
}

bool Undersampled(const TSetup &setup, double dx) {
    return dx > PrincipalMaximumWidth(setup) / 4.0;
}

bool AperturesOverlap(const TSetup &setup) {
    return setup.M > 1.0 && setup.p > setup.d;
}

bool ApertureComparableToWavelength(const TSetup &setup) {
    return setup.p < ComparableApertureWavelengths * setup.lambda;
}
