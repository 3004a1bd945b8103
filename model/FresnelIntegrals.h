#pragma once
// The Fresnel integrals C(z) = ∫₀ᶻ cos(πt²/2) dt and S(z) = ∫₀ᶻ sin(πt²/2) dt as one complex
// value F(z) = C(z) + i·S(z), from libcerf's complex error function:
//   F(z) = ((1 + i) / 2) · erf((√π / 2) · (1 − i) · z).
// F is odd and tends to ±(1 + i)/2 as z → ±∞.
#include <complex>

std::complex<double> FresnelIntegrals(double z);
