#include "IntensityKernel.h"

#include "IntensityFactors.h"
#include "ProcessorFeatures.h"

void ComputeRawIntensitiesFourWide(const TFormulaConstants &, const TFormulaRun &);
void ComputeRawIntensitiesEightWide(const TFormulaConstants &, const TFormulaRun &);

namespace {

void ComputeRawIntensitiesScalar(const TSetup &setup, const TWaveFactors &factors,
                                 const TFormulaRun &run) {
    const TSetup s = setup; // local copies: the table's stores cannot alias them
    const TWaveFactors f = factors;
    for (std::size_t i = 0; i < run.count; ++i) {
        const TIntensityFactors q = IntensityFactors(s, f, run.x[i]);
        run.theta[i] = q.theta;
        run.raw[i] = RawIntensity(q);
    }
}

} // namespace

bool CanUseFormulaKernel(TFormulaKernel kernel) {
    switch (kernel) {
    case TFormulaKernel::FourWide:
        return ProcessorHasAvx2AndFma();
    case TFormulaKernel::EightWide:
        return ProcessorHasAvx512f();
    default:
        return true;
    }
}

TFormulaKernel FastestFormulaKernel() {
    for (TFormulaKernel kernel : {TFormulaKernel::EightWide, TFormulaKernel::FourWide})
        if (CanUseFormulaKernel(kernel))
            return kernel;
    return TFormulaKernel::Scalar;
}

void ComputeRawIntensities(TFormulaKernel kernel, const TSetup &setup, const TWaveFactors &factors,
                           const TFormulaRun &run) {
    const TFormulaConstants constants{setup.D, setup.M, factors.kd, factors.kp};
    if (kernel == TFormulaKernel::EightWide && CanUseFormulaKernel(kernel))
        ComputeRawIntensitiesEightWide(constants, run);
    else if (kernel == TFormulaKernel::FourWide && CanUseFormulaKernel(kernel))
        ComputeRawIntensitiesFourWide(constants, run);
    else
        ComputeRawIntensitiesScalar(setup, factors, run);
}
