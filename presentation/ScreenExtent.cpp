/*
 * Converts the two ends of an angle range to screen positions one by one; a position range passes
 * through as it is.
 */
#include "ScreenExtent.h"

#include "PlotValues.h"

#include <algorithm>
#include <cmath>

namespace {

double PositionMmAtAngle(double degrees, double D) {
    // Past 90 degrees the tangent turns negative: an unclamped 100 would put the upper end on the
    // wrong side of the centre.
    const double theta = std::clamp(degrees, -90.0, 90.0) / DegreesPerRadian;
    return PositionMm(D * std::tan(theta));
}

} // namespace

TChartRange ScreenExtentMm(const TChartRange &visible, TChartView view, double D) {
    if (view == TChartView::Position)
        return visible;
    return {PositionMmAtAngle(visible.lower, D), PositionMmAtAngle(visible.upper, D)};
}
