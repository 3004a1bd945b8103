#pragma once
// Conversions between number texts and doubles, with the program's decimal separator
// (FormatSettings.DecimalSeparator) and independent of the C library's locale.
#include <string>

// Accepts: blanks (spaces only), optional sign, digits with at most one decimal separator,
// optional exponent (E or e, optional sign, digits), blanks. A lone separator reads as 0.
// Anything else, or a value too large for a double, throws EConvertError.
double StrToFloat(const std::string &text);

// General format: 15 significant digits, trailing zeros removed, no thousands separator;
// fixed notation for 0 and magnitudes in [0.0001, 1e15), otherwise scientific ("1,5E-5").
std::string FloatToStr(double value);

// The shortest text that reads back (by StrToFloat) as exactly the same double, in the same
// notation as FloatToStr: fixed for 0 and magnitudes in [0.0001, 1e15), otherwise scientific.
std::string FloatToStrExact(double value);
