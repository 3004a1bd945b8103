#pragma once
// The intensity of light of several wavelengths behind the apertures: the lines do not
// interfere with each other, so the intensities add, I(x) = sum of w_i * I_i(x), each I_i the
// raw intensity of one wavelength (Intensity.h) at the same points, the sum normalised so that
// its largest value is 1. Per point the angle, the distance and 1/r are found once; per line
// only the wavelength's phases.
#include "LightSources.h"
#include "Setup.h"

#include <vector>

class TPointWorkers;

// setup.lambda is not read: the lines give the wavelengths. One line of weight 1 gives
// ComputeIntensity's table at its wavelength, bit for bit.
void ComputeSpectrumIntensity(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                              const TScreenRange &range, TIntensityTable &table,
                              TPointWorkers *workers = nullptr);
