#include "OrderPositions.h"

#include "PlotValues.h"

#include <algorithm>
#include <cmath>

namespace {

// sin(theta) of order m.
double OrderSine(const TSetup &s, long long m) {
    return static_cast<double>(m) * s.lambda / s.d;
}

bool OrderExists(const TSetup &s, long long m) {
    return std::abs(OrderSine(s, m)) < 1.0;
}

double OrderPosition(const TSetup &s, long long m) {
    return ScreenPositionOfSine(OrderSine(s, m), s.D);
}

bool InRange(double x, double xmin, double xmax) {
    return xmin <= x && x <= xmax;
}

// The highest order there is, capped where a double no longer tells the orders apart.
long long HighestOrder(const TSetup &s) {
    constexpr double Cap = 9007199254740992.0; // 2^53
    long long m = static_cast<long long>(std::min(std::floor(s.d / s.lambda), Cap));
    while (m > 0 && !OrderExists(s, m))
        --m;
    while (static_cast<double>(m) < Cap && OrderExists(s, m + 1))
        ++m;
    return m;
}

// d * sin(theta) / lambda at a screen position: the order it would have as a principal maximum.
double FractionalOrder(const TSetup &s, double x) {
    return std::sin(ScreenAngle(x, s.D)) * s.d / s.lambda;
}

} // namespace

double ScreenPositionOfSine(double sine, double D) {
    return D * sine / std::sqrt((1.0 - sine) * (1.0 + sine));
}

TOrderSpan OrdersInRange(const TSetup &setup, double xmin, double xmax) {
    const bool usable = setup.D > 0.0 && setup.d > 0.0 && setup.lambda > 0.0 &&
                        std::isfinite(setup.d / setup.lambda) && xmin <= xmax;
    if (!usable)
        return {};
    const long long highest = HighestOrder(setup);
    // Estimates one order wide of the ends, then trimmed against the positions themselves.
    const double lowEstimate = std::floor(FractionalOrder(setup, xmin)) - 1.0;
    const double highEstimate = std::ceil(FractionalOrder(setup, xmax)) + 1.0;
    TOrderSpan span;
    span.first = static_cast<long long>(std::max(lowEstimate, static_cast<double>(-highest)));
    span.last = static_cast<long long>(std::min(highEstimate, static_cast<double>(highest)));
    while (!span.empty() && !InRange(OrderPosition(setup, span.first), xmin, xmax))
        ++span.first;
    while (!span.empty() && !InRange(OrderPosition(setup, span.last), xmin, xmax))
        --span.last;
    return span;
}

std::vector<TOrderMark> OrderMarks(const TSetup &setup, double xmin, double xmax) {
    const TOrderSpan span = OrdersInRange(setup, xmin, xmax);
    std::vector<TOrderMark> marks;
    marks.reserve(static_cast<std::size_t>(span.count()));
    for (long long m = span.first; m <= span.last; ++m) {
        const double x = OrderPosition(setup, m);
        marks.push_back({m, x, PositionMm(x), AngleDegrees(x, setup.D)});
    }
    return marks;
}
