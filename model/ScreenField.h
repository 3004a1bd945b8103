#pragma once
// The screen's two-dimensional pattern behind the row of apertures: the far-field intensity
// (ScreenPointIntensity.h; white light's samples by EvenWavenumberScreen.h, as
// ScreenLineSums.h chooses) at each point of a grid of screen points, summed over one or more
// lines with a weight per line and channel: one channel for an intensity (several lines add
// as MixedLightIntensity.h has it), three for the tristimulus values X, Y, Z. The pattern is
// even in y (r and u depend on y^2, S is even), so a grid needs rows of y >= 0 only; the
// picture mirrors them.
#include "LineSumKernel.h"
#include "ScreenPointIntensity.h"
#include "Setup.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class TPointWorkers;

struct TScreenGrid {
    std::vector<double> x; // the columns' screen positions, m
    std::vector<double> y; // the rows' heights, m
};

// The sums, row by row, each row channel by channel (floats: enough for a picture, half the
// memory of doubles).
struct TScreenField {
    std::size_t columns = 0, rows = 0, channels = 0;
    std::vector<float> values;

    const float *Row(std::size_t row, std::size_t channel) const {
        return values.data() + (row * channels + channel) * columns;
    }
    float At(std::size_t row, std::size_t channel, std::size_t column) const {
        return Row(row, channel)[column];
    }
};

using TScreenSums = std::array<double, MaxScreenChannels>;

// A line of the wavelength with its weights, its wave factors from the setup's d and p.
TScreenLine ScreenLine(const TSetup &setup, double wavelengthNm, const TScreenSums &weights);

// The sums at one screen point (x, y), m, by the kernel the field's pixels have.
TScreenSums ScreenPointSums(const TSetup &setup, const std::vector<TScreenLine> &lines,
                            std::size_t channels, double x, double y);

// Divides every weight by the value of channel `channel` at the screen point (x, 0), so that
// the sums are normalised as a curve is when x is its largest point. Weights whose value there
// is 0 (or not finite) stay as they are.
void NormaliseScreenLines(const TSetup &setup, std::vector<TScreenLine> &lines,
                          std::size_t channels, std::size_t channel, double x);

// setup.lambda is not read: the lines give the wavelengths. With workers the pixels are
// shared out in blocks; the vector width is the widest the processor has unless one is given.
void ComputeScreenField(const TSetup &setup, const std::vector<TScreenLine> &lines,
                        std::size_t channels, const TScreenGrid &grid, TScreenField &field,
                        TPointWorkers *workers = nullptr,
                        std::optional<TVectorWidth> width = std::nullopt);
