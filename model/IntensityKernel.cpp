/*
 * Chooses at each call which evaluation of the formula covers a run of points, and holds the
 * scalar one itself. ComputeScreenPoints must come first: it writes the sinTheta and r that
 * ComputeRawIntensities reads. Both check the processor before entering a wide body, since its
 * instructions would fault where they are not supported.
 */
#include "IntensityKernel.h"

#include "IntensityFactors.h"
#include "ProcessorFeatures.h"

void ComputeScreenPointsFourWide(double D, const TScreenPointRun &);
void ComputeScreenPointsEightWide(double D, const TScreenPointRun &);
void ComputeRawIntensitiesFourWide(const TFormulaConstants &, const TFormulaRun &);
void ComputeRawIntensitiesEightWide(const TFormulaConstants &, const TFormulaRun &);

namespace {

void ComputeScreenPointsScalar(double D, const TScreenPointRun &run) {
    for (std::size_t i = 0; i < run.count; ++i) {
        const TScreenPoint point = ScreenPoint(D, run.x[i]);
        run.theta[i] = point.theta;
        run.sinTheta[i] = point.sinTheta;
        run.r[i] = point.r;
    }
}

void ComputeRawIntensitiesScalar(double M, const TWaveFactors &factors, const TFormulaRun &run) {
    const TWaveFactors f = factors; // a local copy: the table's stores cannot alias it
    for (std::size_t i = 0; i < run.count; ++i) {
        // The angle is a filler: RawIntensity reads amplitude and G alone. An infinite r makes
        // both of them 0, so raw is 0 there.
        const TScreenPoint point{0.0, run.sinTheta[i], run.r[i]};
        run.raw[i] = RawIntensity(IntensityFactorsAt(M, f, run.x[i], point));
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
    // Widest first, because the first usable kernel is returned; in the other order a processor
    // with both would get FourWide.
    for (TFormulaKernel kernel : {TFormulaKernel::EightWide, TFormulaKernel::FourWide})
        if (CanUseFormulaKernel(kernel))
            return kernel;
    return TFormulaKernel::Scalar;
}

void ComputeScreenPoints(TFormulaKernel kernel, double D, const TScreenPointRun &run) {
    // An unusable kernel falls to the scalar one, not to the next narrower: EightWide without
    // AVX-512F runs one point at a time even where FourWide could run.
    if (kernel == TFormulaKernel::EightWide && CanUseFormulaKernel(kernel))
        ComputeScreenPointsEightWide(D, run);
    else if (kernel == TFormulaKernel::FourWide && CanUseFormulaKernel(kernel))
        ComputeScreenPointsFourWide(D, run);
    else
        ComputeScreenPointsScalar(D, run);
}

void ComputeRawIntensities(TFormulaKernel kernel, const TSetup &setup, const TWaveFactors &factors,
                           const TFormulaRun &run) {
    const TFormulaConstants constants{setup.M, factors.kd, factors.kp};
    if (kernel == TFormulaKernel::EightWide && CanUseFormulaKernel(kernel))
        ComputeRawIntensitiesEightWide(constants, run);
    else if (kernel == TFormulaKernel::FourWide && CanUseFormulaKernel(kernel))
        ComputeRawIntensitiesFourWide(constants, run);
    else
        ComputeRawIntensitiesScalar(setup.M, factors, run);
}
