#include "FormulaMaths.h"

#include "ProcessorFeatures.h"

#include <cmath>
#include <sleef.h>

// sleef.h declares the variants that fuse only to units built for FMA; this unit is built for
// the baseline and calls them only where the processor has FMA. Declared as sleef.h declares
// the others (CONST: a function of its argument alone).
extern "C" {
CONST double Sleef_sind1_u35purecfma(double);
CONST double Sleef_atand1_u35purecfma(double);
}

namespace {

using TFunction = double (*)(double);

double FusedSine(double v) {
    return Sleef_sind1_u35purecfma(v);
}

double FusedArcTangent(double v) {
    return Sleef_atand1_u35purecfma(v);
}

double LibrarySine(double v) {
    return std::sin(v);
}

double LibraryArcTangent(double v) {
    return std::atan(v);
}

// Without FMA no vector kernel runs, so there is nothing to agree with bit for bit, and the C
// library's functions are the faster ones.
TFunction Chosen(TFunction fused, TFunction library) {
    return ProcessorHasFma() ? fused : library;
}

} // namespace

double FormulaSine(double v) {
    static const TFunction sine = Chosen(FusedSine, LibrarySine);
    return sine(v);
}

double FormulaArcTangent(double v) {
    static const TFunction atan = Chosen(FusedArcTangent, LibraryArcTangent);
    return atan(v);
}
