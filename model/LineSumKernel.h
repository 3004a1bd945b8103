#pragma once
// The inner loop of the intensity of several wavelengths: for every line, the single
// aperture's and the array's factors at a run of points whose geometry (x, sin(theta), r) is
// already known, weighted and added to the points' sums. Vectorised with SLEEF's sine (3.5 ulp),
// four points at a time where the processor has AVX2 and FMA (chosen at run time), two
// otherwise; every other operation is the one-wavelength computation's (Intensity.h), in its
// order, without fused multiply-adds, so the result differs from the scalar formula only by the
// sines' last bits.
#include <cstddef>

struct TLineFactor {
    double kd, kp; // k * d and k * p of the line's wavelength
    double weight;
};

struct TPointRun {
    const double *x;
    const double *sineTheta;
    const double *r; // sqrt(D^2 + x^2); infinite where the 1/r fall-off has reached zero
    double *sum;     // each line's weighted raw intensity is added here
    std::size_t count;
};

enum class TVectorWidth { Two, Four };

// Four only where the processor has AVX2 and FMA.
bool CanUseVectorWidth(TVectorWidth width);
// The widest the processor can use.
TVectorWidth WidestVectorWidth();

void AddLineIntensities(TVectorWidth width, const TPointRun &points, double M,
                        const TLineFactor *lines, std::size_t lineCount);
