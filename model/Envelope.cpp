/*
 * Recovers the curve's divisor from its own largest point, then scales the single aperture's
 * squared amplitude at each position by M^2 over that divisor.
 */
#include "Envelope.h"

#include "IntensityFactors.h"

void ComputeEnvelopeOfNormalisedCurve(const TSetup &setup, const TIntensityTable &curve,
                                      TIntensityTable &envelope) {
    const std::size_t count = curve.count;
    const TSetup s = setup; // a local copy: the table's stores cannot alias it
    const TWaveFactors factors = WaveFactors(s);
    std::size_t largest = 0;
    for (std::size_t i = 1; i < count; ++i)
        if (curve.I[i] > curve.I[largest])
            largest = i;
    // An empty curve still leaves largest at 0, so the count test must come before x[0] is read.
    const double curveMaximum =
        count > 0 ? RawIntensity(IntensityFactors(s, factors, curve.x[largest])) : 0.0;
    const double M2 = s.M * s.M;
    // curve.I is not read from here on, so the loop may overwrite it when both tables are one.
    for (std::size_t i = 0; i < count; ++i) {
        const double x = curve.x[i];
        const double r = ScreenRadius(s, x);
        const double amplitude = std::isinf(r) ? 0.0 : Amplitude(factors, x, r);
        envelope.x[i] = x;
        envelope.theta[i] = curve.theta[i];
        envelope.I[i] = curveMaximum > 0.0 ? amplitude * amplitude * M2 / curveMaximum : 0.0;
    }
    envelope.count = count;
}
