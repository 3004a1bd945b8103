/*
 * Fills a grid of screen pixels with the weighted sums of the lines, and gives the same sums at a
 * single point. ComputeScreenField prepares what the pixels share and hands out ranges of pixel
 * numbers; ComputeBlock cuts a range into runs within one row, and ComputeRun sums a run in
 * doubles and stores it as floats. Blocks write separate pixels and only read the shared inputs,
 * so they need no lock. Normalising changes the lines' weights, so it comes before the field is
 * computed.
 */
#include "ScreenField.h"

#include "IntensityFactors.h"
#include "PointWorkers.h"
#include "ScreenLineSums.h"

#include <algorithm>
#include <cmath>

namespace {

// A block's pixels go through the lines in runs of at most this many, their sums on the stack.
constexpr std::size_t RunPixels = 256;

struct TFieldInputs {
    const TSetup &setup;
    const TScreenLineSums &lines;
    std::size_t channels;
    const TScreenGrid &grid;
    const std::vector<double> &xSquared; // per column
    TVectorWidth width;
};

// The pixels [first, first + count) of one row, count <= RunPixels.
void ComputeRun(const TFieldInputs &in, TScreenField &field, std::size_t row, std::size_t first,
                std::size_t count) {
    double sums[MaxScreenChannels][RunPixels];
    TScreenRun run{};
    run.x = in.grid.x.data() + first;
    run.xSquared = in.xSquared.data() + first;
    run.y = in.grid.y[row];
    run.rowRadiusSquared = in.setup.D * in.setup.D + run.y * run.y; // once per row
    run.count = count;
    for (std::size_t c = 0; c < in.channels; ++c) {
        // Add accumulates onto what the sums already hold, so each run has to start from 0.
        std::fill_n(sums[c], count, 0.0);
        run.sums[c] = sums[c];
    }
    in.lines.Add(in.width, run, in.channels);
    for (std::size_t c = 0; c < in.channels; ++c) {
        // With 400 columns and 3 channels, row 2, channel 1, column 256 lands at (2 * 3 + 1) * 400
        // + 256 = 3056.
        float *out = field.values.data() + (row * in.channels + c) * field.columns + first;
        for (std::size_t j = 0; j < count; ++j)
            out[j] = static_cast<float>(sums[c][j]);
    }
}

// The pixels [begin, end) of the grid, numbered row by row.
void ComputeBlock(const TFieldInputs &in, TScreenField &field, std::size_t begin, std::size_t end) {
    const std::size_t columns = field.columns;
    for (std::size_t pixel = begin; pixel < end;) {
        const std::size_t row = pixel / columns, column = pixel % columns;
        // A run has a single y, so it must stop at the row's end. With 400 columns, the block
        // [300, 1000) becomes runs of 100, 256, 144 and 200 pixels.
        const std::size_t count = std::min({RunPixels, columns - column, end - pixel});
        ComputeRun(in, field, row, column, count);
        pixel += count;
    }
}

} // namespace

TScreenLine ScreenLine(const TSetup &setup, double wavelengthNm, const TScreenSums &weights) {
    TSetup atLine = setup;
    atLine.lambda = wavelengthNm * 1e-9;
    const TWaveFactors wave = WaveFactors(atLine);
    return {TwoPi / atLine.lambda, wave.kd * 0.5, wave.kp * 0.5, weights};
}

TScreenSums ScreenPointSums(const TSetup &setup, const std::vector<TScreenLine> &lines,
                            std::size_t channels, double x, double y) {
    TScreenSums sums{};
    TScreenRun run{};
    const double xSquared = x * x;
    run.x = &x;
    run.xSquared = &xSquared;
    run.y = y;
    run.rowRadiusSquared = setup.D * setup.D + y * y;
    run.count = 1;
    for (std::size_t c = 0; c < channels; ++c)
        run.sums[c] = &sums[c];
    TScreenLineSums(setup, lines).Add(WidestVectorWidth(), run, channels);
    return sums;
}

void NormaliseScreenLines(const TSetup &setup, std::vector<TScreenLine> &lines,
                          std::size_t channels, std::size_t channel, double x) {
    const double reference = ScreenPointSums(setup, lines, channels, x, 0.0)[channel];
    // Negated so that a NaN, for which every comparison is false, returns here as well.
    if (!(reference > 0.0) || !std::isfinite(reference))
        return;
    // One reference for all channels keeps their ratios: if it is 4, weights of 2 and 1 become 0.5
    // and 0.25, and the chosen channel's sum at x becomes 1.
    for (TScreenLine &line : lines)
        for (double &weight : line.weight)
            weight /= reference;
}

void ComputeScreenField(const TSetup &setup, const std::vector<TScreenLine> &lines,
                        std::size_t channels, const TScreenGrid &grid, TScreenField &field,
                        TPointWorkers *workers, std::optional<TVectorWidth> width) {
    field.columns = grid.x.size();
    field.rows = grid.y.size();
    field.channels = channels;
    // Values left from an earlier field need no clearing: every pixel of every channel is
    // overwritten below.
    field.values.resize(field.columns * field.rows * channels);
    std::vector<double> xSquared(grid.x.size()); // once per column
    for (std::size_t i = 0; i < grid.x.size(); ++i)
        xSquared[i] = grid.x[i] * grid.x[i];
    const TScreenLineSums sums(setup, lines);
    const TFieldInputs inputs{setup, sums,     channels,
                              grid,  xSquared, width.value_or(WidestVectorWidth())};
    const std::size_t pixels = field.columns * field.rows;
    const auto block = [&](std::size_t begin, std::size_t end) {
        ComputeBlock(inputs, field, begin, end);
    };
    // ForBlocks returns only when all blocks are done, so the locals that block captures by
    // reference outlive their use.
    if (workers)
        workers->ForBlocks(pixels, block);
    else
        block(0, pixels);
}
