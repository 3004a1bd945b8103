/*
 * Checks an axis range against the magnitude, ratio and span limits and the precision of its
 * labels.
 */
#include "ChartAxisLimits.h"

#include <algorithm>
#include <cmath>

double LabelResolution(double lower, double upper) {
    const double magnitude = std::max(std::abs(lower), std::abs(upper));
    if (magnitude == 0.0)
        return 0.0;
    return std::pow(10.0, std::floor(std::log10(magnitude)) - 14.0);
}

bool AxisRangeShowable(double lower, double upper) {
    if (!(std::abs(lower) < AxisValueLimit && std::abs(upper) < AxisValueLimit))
        return false; // also refuses NaN and infinities
    if ((lower > 0.0 && std::isinf(upper / lower)) || (upper < 0.0 && std::isinf(lower / upper)))
        return false;
    const double span = upper - lower;
    // For ends near 1500 the resolution is 10^(3-14) = 1e-11, so the span must reach 1e-10.
    return span > AxisSpanMinimum && span >= LabelUnitsAcrossAxis * LabelResolution(lower, upper);
}
