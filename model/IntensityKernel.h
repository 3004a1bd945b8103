#pragma once
// The designed formula (IntensityFactors.h) at a run of screen positions, in two parts: the
// screen's (each point's angle, its sine and r, which only the screen distance and the range
// change) and the rest (each point's raw intensity). Three evaluations, chosen at run time:
// the scalar one, four points at a time where the processor has AVX2 and FMA, eight where it
// has AVX-512F. The vector kernels evaluate the scalar code's operations in its order, with
// its limits (x = 0, beta = 0, sin(delta/2) = 0, an infinite r), no fused multiply-adds of
// their own, and SLEEF's 3.5-ulp sine and arc tangent, whose scalar variant the scalar code
// calls (FormulaMaths.h): the three give the same table bit for bit where the processor has
// FMA. Each point's values depend on its position alone, so a table is the same however its
// points are cut into runs.
#include <cstddef>

struct TSetup;
struct TWaveFactors;

enum class TFormulaKernel { Scalar, FourWide, EightWide };

// Scalar everywhere; FourWide with AVX2 and FMA; EightWide with AVX-512F.
bool CanUseFormulaKernel(TFormulaKernel kernel);
// The widest the processor can use.
TFormulaKernel FastestFormulaKernel();

// What the vector kernels read of the setup: plain numbers, so that their units, built for
// more than the baseline, include no inline function of the rest of the program.
struct TFormulaConstants {
    double M; // number of apertures
    double kd, kp;
};

// The screen's part of a run of points.
struct TScreenPointRun {
    const double *x; // screen positions, m
    double *theta;   // atan(x / D), rad
    double *sinTheta;
    double *r; // sqrt(D^2 + x^2), m
    std::size_t count;
};

// The rest, from the positions and their screen part.
struct TFormulaRun {
    const double *x;
    const double *sinTheta;
    const double *r;
    double *raw; // the curve's value before normalisation
    std::size_t count;
};

// A kernel the processor cannot use computes with the scalar one.
void ComputeScreenPoints(TFormulaKernel kernel, double D, const TScreenPointRun &run);
void ComputeRawIntensities(TFormulaKernel kernel, const TSetup &setup, const TWaveFactors &factors,
                           const TFormulaRun &run);
