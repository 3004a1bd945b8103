#pragma once
// Fraunhofer intensity of M identical apertures of size p in a row with spacing d:
//   I(x) = ((1/r) * sin(beta)/beta)^2 * (sin(M*delta/2) / sin(delta/2))^2,
//   theta = atan(x/D), delta = sin(theta)*k*d, r = sqrt(D^2 + x^2), beta = k*p*x/(2r),
// normalised so that the largest value of the table is 1.
#include "IntensityKernel.h"
#include "ScreenPoints.h"
#include "Setup.h"

#include <cstddef>

class TPointWorkers;

// With workers, the per-point loops run in blocks on several threads; the table is the same,
// bit for bit. The kernel evaluates the formula (IntensityKernel.h): the fastest the processor
// has unless a benchmark or a test names one. The screen's part of it comes from screen,
// computed there when the screen distance or the range has changed since its last table.
void ComputeIntensity(const TSetup &setup, const TScreenRange &range, TIntensityTable &table,
                      TKeptScreenPoints &screen, TPointWorkers *workers = nullptr,
                      TFormulaKernel kernel = FastestFormulaKernel());
// The same, with the screen's part computed for this table alone.
void ComputeIntensity(const TSetup &setup, const TScreenRange &range, TIntensityTable &table,
                      TPointWorkers *workers = nullptr,
                      TFormulaKernel kernel = FastestFormulaKernel());

// Divides the table's values by the largest of them; an all-zero table stays zero.
void NormaliseToLargest(TIntensityTable &table);

// The step rule: the points i = 0, 1, ... for which i < N + 1, never more than the table holds
// (N + 1 points for an integral N, floor(N) + 2 otherwise).
std::size_t PointCount(double N);

// The screen position of point i: i * dx + xmin.
double ScreenPosition(const TScreenRange &range, std::size_t i);
