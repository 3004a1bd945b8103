// The formula four points at a time, built for AVX2 and FMA (this unit only) and called only
// where the processor has both.
#include "IntensityKernelBody.h"
#include "VectorFourWide.h"

void ComputeScreenPointsFourWide(double D, const TScreenPointRun &run) {
    ScreenPointsBody<TFourWide>(D, run);
}

void ComputeRawIntensitiesFourWide(const TFormulaConstants &constants, const TFormulaRun &run) {
    RawIntensitiesBody<TFourWide>(constants, run);
}
