#include "PlotValues.h"

#include <cmath>

namespace {

// The program's value of 180/pi, ten significant digits.
constexpr double DegreesPerRadian = 57.29577951;

} // namespace

double PositionMm(double x) {
    return x * 1000;
}

double AngleDegrees(double x, double D) {
    return std::atan(x / D) * DegreesPerRadian;
}
