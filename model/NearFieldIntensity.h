#pragma once
// The intensity behind the row of apertures at the screen distance D without the far-field
// approximation: the Fresnel diffraction integral over each aperture, summed over the M
// apertures, on the screen's line y = 0. For a wavelength λ, with s = √(2 / (λD)) and the
// apertures j = 0 … M−1 centred at ξ_j = (j − (M−1)/2)·d, each p wide:
//   U(x) = Σ_j [F((ξ_j + p/2 − x)·s) − F((ξ_j − p/2 − x)·s)],   F = C + iS (FresnelIntegrals.h),
// times the square aperture's factor across the row, Y = F(p/2·s) − F(−p/2·s), the same at
// every x of the line. A line's intensity is |U·Y|²; lines add incoherently. Each line is
// weighted by its weight times (λD / (2p²))², which makes every line's far-field limit M² on
// the axis, as the far-field sum has it (MixedLightIntensity.h): the weights mean what they
// mean there, and where the far field holds the two normalised curves agree for any light.
#include "LightSources.h"
#include "Setup.h"

#include <cstddef>
#include <functional>
#include <stop_token>
#include <vector>

class TPointWorkers;

// The points go through the computation in chunks of this many: the stop is checked before
// every line of every point, the progress reported after every chunk.
inline constexpr std::size_t NearFieldChunkPoints = 16;

struct TNearFieldControl {
    std::stop_token stop; // a stop request ends the computation early
    // After each chunk, with the points done so far; from the computing threads, so it must be
    // safe to call from several at once. May be empty.
    std::function<void(std::size_t pointsDone)> progress;
};

// The raw (unnormalised) intensity at the screen position x (m). setup.lambda is not read.
double NearFieldRawIntensity(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                             double x);

// Fills nearField with the positions and angles of positions (a far-field table of the same
// setup) and the near field there, normalised so that its largest value is 1. positions may be
// nearField itself. With workers, the chunks are shared out to them. Returns false when
// stopped first, leaving nearField's intensities incomplete.
bool ComputeNearFieldIntensity(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                               const TIntensityTable &positions, TIntensityTable &nearField,
                               const TNearFieldControl &control = {},
                               TPointWorkers *workers = nullptr);
