#pragma once
// Units and the screen's geometry, in one place: the interface's millimetres and degrees and
// the model's metres and radians, and the angle under which a screen point is seen. Inline:
// the charts convert every point of a table.
#include "FormulaMaths.h"

#include <cmath>

// The program's value for 180/pi.
inline constexpr double DegreesPerRadian = 57.29577951;

// A screen position in metres in millimetres, for the position chart.
inline double PositionMm(double x) {
    return x * 1000;
}

// A position typed in millimetres ("Od:", "Do:") in metres.
inline double MetresFromMm(double mm) {
    return mm * 0.001;
}

// The angle (rad) of a screen point x metres from the axis, seen from the apertures at D
// metres: atan(x / D), with the intensity formula's arc tangent, so that it is the table's
// angle of that point bit for bit.
inline double ScreenAngle(double x, double D) {
    return FormulaArcTangent(x / D);
}

// An angle in radians in degrees, for the angle chart.
inline double AngleDegreesFromRadians(double theta) {
    return theta * DegreesPerRadian;
}

// atan(x / D) in degrees.
inline double AngleDegrees(double x, double D) {
    return AngleDegreesFromRadians(ScreenAngle(x, D));
}
