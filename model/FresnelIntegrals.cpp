#include "FresnelIntegrals.h"

#include <cerf.h>

#include <cmath>
#include <numbers>

// libcerf 1.3 declares its functions with C99's double _Complex, which g++ and clang know as
// __complex__ double in C++ too (clang calls it an extension).
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wc99-extensions"
#endif

namespace {

// Beyond it F is its limit: F(z) differs from ±(1 + i)/2 by about 1 / (π|z|) < 3.2e-9, and
// the phase πz²/2 of that difference is lost to rounding there (z² has an ulp of 2 at 1e8).
constexpr double LimitBeyond = 1e8;

} // namespace

std::complex<double> FresnelIntegrals(double z) {
    if (std::abs(z) > LimitBeyond)
        return std::copysign(0.5, z) * std::complex<double>(1.0, 1.0);
    // The argument and the result are converted part by part.
    const double scaled = std::numbers::pi * std::numbers::inv_sqrtpi / 2.0 * z; // √π/2 · z
    __complex__ double argument;
    __real__ argument = scaled;
    __imag__ argument = -scaled;
    const __complex__ double erf = cerf(argument);
    return std::complex<double>(0.5, 0.5) * std::complex<double>(__real__ erf, __imag__ erf);
}
