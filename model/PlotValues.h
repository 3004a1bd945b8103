#pragma once
// The values the two charts plot for a screen position x (metres): millimetres on the
// position chart, degrees on the angle chart.

double PositionMm(double x);

// atan(x / D) in degrees, with the program's value 57.29577951 for 180/pi.
double AngleDegrees(double x, double D);
