#pragma once
// The two factors of the intensity at a screen position x, shared by the curve and its
// single-aperture envelope:
//   amplitude = (1/r) * sin(beta)/beta,  G = sin(M*delta/2) / sin(delta/2),
//   theta = atan(x/D), delta = sin(theta)*k*d, r = sqrt(D^2 + x^2), beta = k*p*x/(2r).
// The curve is amplitude^2 * G^2, the envelope amplitude^2 * M^2; theta goes into the table
// for the angle chart. The scalar evaluation, with the formula's own sine (FormulaMaths.h):
// the vector kernels (IntensityKernel.h) compute the same operations in the same order.
#include "FormulaMaths.h"
#include "PlotValues.h"
#include "Setup.h"

#include <cmath>

// The program's value of 2*pi, ten significant digits.
inline constexpr double TwoPi = 6.283185308;

// The per-setup factors, computed once per table: k = 2*pi / lambda, k*d and k*p.
struct TWaveFactors {
    double kd;
    double kp;
};

inline TWaveFactors WaveFactors(const TSetup &s) {
    const double k = TwoPi / s.lambda;
    return {k * s.d, k * s.p};
}

struct TIntensityFactors {
    double amplitude; // (1/r) * sin(beta)/beta
    double G;         // sin(M*delta/2) / sin(delta/2)
    double theta;     // atan(x/D), rad
};

// At x = 0 both factors take their limits. The same limits stand in wherever the quotient
// would be 0/0 for a non-zero x (an angle or a phase that underflows).

// The amplitude (1/r) * sin(beta)/beta alone, for a finite r.
inline double Amplitude(const TWaveFactors &f, double x, double r) {
    double S = 1.0;
    if (x != 0.0) {
        const double beta = (f.kp * x) / (2.0 * r);
        if (beta != 0.0)
            S = FormulaSine(beta) / beta;
    }
    return (1.0 / r) * S;
}

// G = sin(M*delta/2) / sin(delta/2) for a phase delta at x, M at its limit.
inline double ArrayFactor(double M, double delta, double x) {
    double G = M;
    if (x != 0.0) {
        const double halfDeltaSine = FormulaSine(delta * 0.5);
        if (halfDeltaSine != 0.0)
            G = FormulaSine(M * delta * 0.5) / halfDeltaSine;
    }
    return G;
}

inline double ScreenRadius(double D, double x) {
    return std::sqrt(D * D + x * x);
}

inline double ScreenRadius(const TSetup &s, double x) {
    return ScreenRadius(s.D, x);
}

// What the formula takes from the screen alone, at a position x: the light's and the
// apertures' sliders leave it as it is.
struct TScreenPoint {
    double theta;    // atan(x/D), rad
    double sinTheta; // sin(theta)
    double r;        // sqrt(D^2 + x^2)
};

inline TScreenPoint ScreenPoint(double D, double x) {
    const double theta = ScreenAngle(x, D);
    return {theta, FormulaSine(theta), ScreenRadius(D, x)};
}

// The factors at x from its screen point.
inline TIntensityFactors IntensityFactorsAt(double M, const TWaveFactors &f, double x,
                                            const TScreenPoint &point) {
    if (std::isinf(point.r))
        return {0.0, 0.0, point.theta}; // the 1/r fall-off has reached zero

    const double delta = point.sinTheta * f.kd;
    return {Amplitude(f, x, point.r), ArrayFactor(M, delta, x), point.theta};
}

inline TIntensityFactors IntensityFactors(const TSetup &s, const TWaveFactors &f, double x) {
    return IntensityFactorsAt(s.M, f, x, ScreenPoint(s.D, x));
}

// The curve's value before normalisation.
inline double RawIntensity(const TIntensityFactors &q) {
    return q.amplitude * q.amplitude * (q.G * q.G);
}
