#include "PlotValues.h"

#include <cmath>

double PositionMm(double x) {
    return x * 1000;
}

double AngleDegrees(double x, double D) {
    return AngleDegreesFromRadians(std::atan(x / D));
}
