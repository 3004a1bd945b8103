#pragma once
// The single-aperture envelope of a computed curve: M^2 * ((1/r) * sin(beta)/beta)^2 at each
// of the curve table's positions, divided by the same maximum that ComputeIntensity divided
// the curve by. The normalised curve therefore touches the envelope at its principal maxima
// and never rises above it; the envelope itself may exceed 1 where the table's largest value
// is not a principal maximum (a range off the central peak).
#include "Setup.h"

// Fills envelope with the positions and angles of curve, a table that ComputeIntensity filled
// and normalised for setup, and the envelope's values there. The divisor is the curve's raw
// value where its normalised value is largest (exactly 1 there, since only the maximum
// divided by itself gives 1), so the other points need the single aperture's amplitude
// alone. When the curve is all zero (nothing to normalise by) the envelope is all zero too.
// envelope may be the curve's own table.
void ComputeEnvelopeOfNormalisedCurve(const TSetup &setup, const TIntensityTable &curve,
                                      TIntensityTable &envelope);
