#pragma once
// The inner loop of the intensity of many lines evenly spaced in wavenumber, k_n = k_0 + n*dk
// (white light's samples). Each of a point's phases, beta = k*p*x / (2r), delta/2 =
// k*d*sin(theta) / 2 and their multiples, is k times a constant c of the point, so from line
// to line its sine or cosine follows s_{n+1} = 2 cos(a) s_n - s_{n-1} with a = dk * c: a few
// SLEEF sines per point seed the sequences, and a line then costs each sequence one
// multiplication and two additions (EvenWavenumberSequences.h). With
//   s_beta = sin(beta) / (p x / 2r),  I_n * r^2 = (s_beta * G)^2 / k_n^2,
// the array factor G = sin(M delta/2) / sin(delta/2) is, for up to five apertures, a sum of
// cosines of multiples of delta/2 (no division), and otherwise the quotient of two sine
// sequences, one division per line (EvenWavenumberLanes.h). Scaled so, the sequences run into
// their limits where a phase's constant is zero: S = sin(beta)/beta = 1 and G = M on the axis.
// 1/r^2 multiplies each point's sum once. Four points at a time where the processor has AVX2
// and FMA, two otherwise (LineSumKernel.h); sin(theta) is taken as x / r.
#include "LineSumKernel.h"

#include <cstddef>
#include <vector>

// The setup's geometry, m.
struct TApertureRow {
    double M, d, p;
};

// The widest vector the loop has: a line's factors come repeated this many times, so that
// the loop reads them as vectors straight from memory and keeps its registers for the
// sequences.
inline constexpr std::size_t WidestVector = 4;

struct TEvenLineFactor {
    double weight[WidestVector]; // the line's weight / k_n^2
    double bound[WidestVector];  // (M k_n)^2, the largest (s_beta * s_M / s_1)^2 can be
};

struct TEvenLines {
    double firstK, stepK; // k_0 and dk = k_{n+1} - k_n, 1/m
    std::vector<TEvenLineFactor> lines;
};

// (M k)^2, the largest (s_beta * G)^2 can be at the wavenumber k.
inline double SquaredAmplitudeBound(double M, double k) {
    return (M * k) * (M * k);
}

// The lines k_0 + n*dk, n = 0 ... weights.size() - 1, with their weights.
TEvenLines EvenLines(double firstK, double stepK, const std::vector<double> &weights, double M);

// The kernel takes M delta/2's phase as the M-th power of delta/2's: a whole M from 1 on.
bool KernelTakesApertureCount(double M);

// Adds each point's weighted sum of the lines' raw intensities to points.sum (points.sineTheta
// is not read). M as KernelTakesApertureCount says.
void AddEvenWavenumberIntensities(TVectorWidth width, const TPointRun &points,
                                  const TApertureRow &row, const TEvenLines &lines);
