#pragma once
// The sine and the arc tangent of the intensity formula, for the code that evaluates it one
// point at a time. Where the processor has FMA: SLEEF's 3.5-ulp functions, the variant that
// fuses multiply-adds, as SLEEF's AVX2 and AVX-512 functions do, so that a value computed
// here is the vector kernels' (IntensityKernel.h) bit for bit, and any point's factors
// recomputed one by one (the envelope, a reading, the angle chart's values) are the table's.
// Without FMA, where no vector kernel runs, the C library's.
double FormulaSine(double v);
double FormulaArcTangent(double v);
