#pragma once
// The values the two charts plot for a screen position x (metres): millimetres on the
// position chart, degrees on the angle chart.

// Inline: the position chart converts every point of a table.
inline double PositionMm(double x) {
    return x * 1000;
}

// An angle in radians in degrees, with the program's value 57.29577951 for 180/pi. Inline: the
// angle chart converts every point of a table.
inline double AngleDegreesFromRadians(double theta) {
    constexpr double DegreesPerRadian = 57.29577951;
    return theta * DegreesPerRadian;
}

// atan(x / D) in degrees.
double AngleDegrees(double x, double D);
