#pragma once
// The intensity of light of several wavelengths behind the apertures: the lines do not
// interfere with each other, so the intensities add, I(x) = sum of w_i * I_i(x), each I_i the
// raw intensity of one wavelength (Intensity.h) at the same points and w_i the line's weight,
// the sum normalised so that its largest value is 1. Every I_i peaks at M^2 / r^2 in the
// zeroth order, so there the lines stand in their weights' ratio: the zeroth order shows the
// source's own spectrum (white light stays white), as the undiffracted light does. Per point
// the angle, its sine and the distance are found once (with the one-wavelength computation's
// functions); per line only the wavelength's two factors, vectorised (LineSumKernel.h). Lines
// evenly spaced in wavenumber, as white light's samples are (EvenWavenumberLines.h), go
// through a kernel that steps each point's phases from line to line instead
// (EvenWavenumberKernel.h).
#include "LightSources.h"
#include "LineSumKernel.h"
#include "Setup.h"

#include <optional>
#include <vector>

class TPointWorkers;

// setup.lambda is not read: the lines give the wavelengths. One line gives ComputeIntensity's
// table at its wavelength but for the sines' last bits; white light's lines give the sum of
// their one-wavelength tables to about M * 1e-13 of its largest value. The vector width is
// the widest the processor has unless one is given (the tests try both).
void ComputeMixedLightIntensity(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                              const TScreenRange &range, TIntensityTable &table,
                              TPointWorkers *workers = nullptr,
                              std::optional<TVectorWidth> width = std::nullopt);

// The lines' weighted raw intensities summed (not normalised) at screen positions x (m), on
// the calling thread, by the same kernels: the fringe strip's tristimulus sums, each a sum
// with the lines' weights times a colour-matching function.
std::vector<double> MixedLightRawIntensities(const TSetup &setup,
                                             const std::vector<TSpectralLine> &lines,
                                             const std::vector<double> &x);

// The same sums at the points whose sin(theta) is given (|sin(theta)| < 1), at x = D tan(theta):
// no angle to find per point, for a caller that samples in sin(theta) anyway.
std::vector<double> MixedLightRawIntensitiesAtSines(const TSetup &setup,
                                                    const std::vector<TSpectralLine> &lines,
                                                    const std::vector<double> &sines);
