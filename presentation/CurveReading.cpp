/*
 * Turns a screen position into the numbers read there. CurveIntensityAt interpolates in the
 * curve's table, while OrderAt works from the set-up alone, joining the sine of the angle with the
 * wavelength that OrderWavelengthNm picks. DecimalsText writes a number as text for display.
 */
#include "CurveReading.h"

#include "Curve.h"
#include "FormatSettings.h"
#include "PlotValues.h"

#include <algorithm>
#include <cmath>
#include <charconv>

std::optional<double> CurveIntensityAt(const TCurve &curve, double x) {
    const TIntensityTable &table = *curve.table;
    // The range test is negated so that a NaN position gives none as well.
    if (table.count < 2 || !(x >= table.x[0] && x <= table.x[table.count - 1]))
        return std::nullopt;
    const double *begin = table.x.data(), *end = begin + table.count;
    // upper_bound finds the first point beyond x, and the limits 1 and count - 1 keep a neighbour
    // on both sides: with x = {0, 1, 2}, position 2 gives 3, cut to 2, so t = 1 reads the last
    // point.
    const std::size_t above =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::upper_bound(begin, end, x) - begin));
    const std::size_t i = std::min(above, table.count - 1);
    const double x0 = table.x[i - 1], x1 = table.x[i];
    const double t = x1 > x0 ? (x - x0) / (x1 - x0) : 0.0;
    return table.I[i - 1] + t * (table.I[i] - table.I[i - 1]);
}

double OrderWavelengthNm(const TCurve &curve) {
    double weighted = 0.0, weights = 0.0;
    for (const TSpectralLine &line : curve.lines) {
        weighted += line.weight * line.wavelengthNm;
        weights += line.weight;
    }
    return weights > 0.0 ? weighted / weights : curve.wavelengthNm;
}

double SineOfScreenAngle(double x, double D) {
    return std::sin(ScreenAngle(x, D));
}

double OrderAt(const TCurve &curve, double x) {
    return curve.setup.d * SineOfScreenAngle(x, curve.setup.D) / (OrderWavelengthNm(curve) * 1e-9);
}

std::string DecimalsText(double value, int decimals) {
    char text[400];
    // The largest double has 309 digits before the point, so with a sign and the point up to 89
    // decimals fit.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string fixed(text, end.ptr); // independent of the C library's locale
    if (fixed.find_first_not_of("-0.") == std::string::npos && fixed.front() == '-')
        fixed.erase(0, 1); // no "-0,00"
    std::replace(fixed.begin(), fixed.end(), '.', FormatSettings.DecimalSeparator);
    return fixed;
}
