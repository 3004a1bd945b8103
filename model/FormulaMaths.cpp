#include "FormulaMaths.h"

#include "ProcessorFeatures.h"

#include <sleef.h>

// sleef.h declares the variants that fuse only to units built for FMA; this unit is built for
// the baseline and calls them only where the processor has FMA.
// Declared as sleef.h declares the others (CONST: a function of its argument alone).
extern "C" {
CONST double Sleef_sind1_u10purecfma(double);
CONST double Sleef_atand1_u10purecfma(double);
}

double FormulaSine(double v) {
    static const auto sine = ProcessorHasFma() ? Sleef_sind1_u10purecfma : Sleef_sind1_u10purec;
    return sine(v);
}

double FormulaArcTangent(double v) {
    static const auto atan = ProcessorHasFma() ? Sleef_atand1_u10purecfma : Sleef_atand1_u10purec;
    return atan(v);
}
