// The formula eight points at a time, built for AVX-512F (this unit only) and called only
// where the processor has it.
#include "IntensityKernelBody.h"
#include "VectorEightWide.h"

void ComputeScreenPointsEightWide(double D, const TScreenPointRun &run) {
    ScreenPointsBody<TEightWide>(D, run);
}

void ComputeRawIntensitiesEightWide(const TFormulaConstants &constants, const TFormulaRun &run) {
    RawIntensitiesBody<TEightWide>(constants, run);
}
