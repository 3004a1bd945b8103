#pragma once
// Facts of the pattern that follow from the setup in closed form: the fringe spacing and the
// first order, the highest order, the orders the single aperture's minima wipe out, the
// Fresnel number that says whether the far field holds at the screen, the narrowest
// structure a table must resolve, and the setups the far-field formula describes poorly.
#include "Setup.h"

#include <cstddef>
#include <optional>
#include <vector>

// lambda * D / d: the spacing of the fringes near the axis, m.
double FringeSpacing(const TSetup &setup);

// D * tan(theta_1), d * sin(theta_1) = lambda: where the first order lies, m; none where
// lambda >= d.
std::optional<double> FirstOrderPosition(const TSetup &setup);

// The highest order that exists, the largest whole m with m < d / lambda (at m = d / lambda
// the order would run along the screen).
long long HighestExistingOrder(const TSetup &setup);

// d / p when it is a whole number n >= 1 (to a few roundings): the orders m = +-n, +-2n, ...
// then fall on the single aperture's minima and are missing.
std::optional<long long> MissingOrderStep(const TSetup &setup);

// Whether order m (m != 0) is one of them.
bool IsMissingOrder(const TSetup &setup, long long m);

// The missing orders (m != 0) whose principal maxima lie on the screen in [xmin, xmax], m,
// at most `most` of them, those nearest the axis, ascending; empty unless d / p is a whole
// number.
std::vector<long long> MissingOrdersInRange(const TSetup &setup, double xmin, double xmax,
                                           std::size_t most);

// N_F = (W / 2)^2 / (lambda * D) of the whole row, W = (M - 1) * d + p.
double FresnelNumber(const TSetup &setup);

enum class TFarFieldValidity { Holds, Roughly, Fails };

// Holds below 0.1, roughly up to 1, fails above.
TFarFieldValidity FarFieldValidity(double fresnelNumber);

// The width of a principal maximum near the axis, m: lambda * D over the row's length M * d
// (from the peak to the first zero; the full width at half maximum is 0.89 of it), or over
// the aperture p where that is wider than the row (a single aperture's central maximum).
double PrincipalMaximumWidth(const TSetup &setup);

// The length that decides that width: the row's M * d, or a single aperture's p.
double WidestStructure(const TSetup &setup);

// Whether a table with steps of dx (m) is too coarse to show the principal maxima: a step
// longer than a quarter of their width.
bool Undersampled(const TSetup &setup, double dx);

// Apertures wider than their spacing overlap (two or more apertures only).
bool AperturesOverlap(const TSetup &setup);

// Below this many wavelengths an aperture is too narrow for the scalar far-field formula.
inline constexpr double ComparableApertureWavelengths = 5.0;

// p < 5 lambda: the formula's scalar, paraxial diffraction is then only an approximation.
bool ApertureComparableToWavelength(const TSetup &setup);
