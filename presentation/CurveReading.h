#pragma once
// What a screen position reads on a drawn curve: the curve's intensity there (linear between
// the table's points, as the chart draws it) and the order m = d sin(theta) / lambda, with
// the wavelength the orders of its light are counted in.
#include <optional>
#include <string>

struct TCurve;

// None outside the computed range.
std::optional<double> CurveIntensityAt(const TCurve &curve, double x);

// The one line's wavelength, or the weighted mean of a source's lines.
double OrderWavelengthNm(const TCurve &curve);

// sin(theta) of the screen position x (m), theta = atan(x / D).
double SineOfScreenAngle(double x, double D);

// d sin(theta) / lambda at the screen position x (m).
double OrderAt(const TCurve &curve, double x);

// A number with exactly this many decimals, with the program's decimal separator.
std::string DecimalsText(double value, int decimals);
