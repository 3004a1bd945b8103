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
    if (!(sine < 1.0))
        return std::nullopt;
    return setup.D * sine / std::sqrt((1.0 - sine) * (1.0 + sine));
}

long long HighestExistingOrder(const TSetup &setup) {
    return static_cast<long long>(std::floor(setup.d / setup.lambda * (1.0 + WholeNumberTolerance)));
}

std::optional<long long> MissingOrderStep(const TSetup &setup) {
    const double ratio = setup.d / setup.p;
    const double whole = std::round(ratio);
    if (!(whole >= 1.0) || std::abs(ratio - whole) > WholeNumberTolerance * whole)
        return std::nullopt;
    return static_cast<long long>(whole);
}

bool IsMissingOrder(const TSetup &setup, long long m) {
    const std::optional<long long> step = MissingOrderStep(setup);
    return step && m != 0 && m % *step == 0;
}

std::vector<long long> MissingOrdersInRange(const TSetup &setup, double xmin, double xmax) {
    std::vector<long long> missing;
    const std::optional<long long> step = MissingOrderStep(setup);
    if (!step)
        return missing;
    const TOrderSpan span = OrdersInRange(setup, xmin, xmax);
    // The first multiple of the step at or after the span's start.
    long long m = span.first >= 0 ? (span.first + *step - 1) / *step * *step
                                  : -(-span.first / *step * *step);
    for (; m <= span.last; m += *step)
        if (m != 0)
            missing.push_back(m);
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
    const double widest = setup.M > 1.0 ? std::max(setup.M * setup.d, setup.p) : setup.p;
    return setup.lambda * setup.D / widest;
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
