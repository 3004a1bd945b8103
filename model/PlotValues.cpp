/*
 * Gives the angle of a screen point in degrees.
 */
#include "PlotValues.h"

#include <cmath>

double AngleDegrees(double x, double D) {
    return AngleDegreesFromRadians(std::atan(x / D));
}
