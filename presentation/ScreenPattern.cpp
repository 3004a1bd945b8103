/*
 * Computes the far field of a curve's light on a picture's pixel grid. ComputeScreenPattern places
 * the points, turns the curve's spectral lines into weighted screen lines, normalises these at the
 * curve's largest point and only then computes the field from them. Field rows count outwards from
 * the middle row, the order in which PlacePoints lays the heights and FieldRow looks them up.
 */
#include "ScreenPattern.h"

#include "ColourMatching.h"
#include "Curve.h"
#include "PlotValues.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Channel 0 of one channel, Y of X, Y, Z.
constexpr std::size_t IntensityChannel = 0;
constexpr std::size_t LuminanceChannel = 1;

void PlacePoints(const TScreenPixelGrid &grid, TScreenGrid &points) {
    points.x.resize(static_cast<std::size_t>(grid.columns));
    for (int column = 0; column < grid.columns; ++column)
        points.x[static_cast<std::size_t>(column)] = MetresFromMm(grid.ColumnX(column));
    points.y.resize(static_cast<std::size_t>(grid.MiddleRow() + 1));
    // From the middle row up to the top: with the middle at row 2, heights 0, 1 and 2 belong to
    // picture rows 2, 1 and 0.
    for (int row = grid.MiddleRow(); row >= 0; --row)
        points.y[static_cast<std::size_t>(grid.MiddleRow() - row)] = MetresFromMm(grid.RowY(row));
}

// The table needs at least one point, which the caller checks; of equal largest points the first
// counts.
double LargestPointX(const TIntensityTable &table) {
    const auto largest = std::max_element(table.I.begin(), table.I.begin() + table.count);
    return table.x[static_cast<std::size_t>(largest - table.I.begin())];
}

// Needs a line in the curve. The line's own weight is left out, since normalising the single
// channel by itself would cancel it.
std::vector<TScreenLine> IntensityLines(const TCurve &curve) {
    return {ScreenLine(curve.setup, curve.lines.front().wavelengthNm, {1.0, 0.0, 0.0})};
}

// Each line weighted by its power times the colour-matching functions, 0 where the eye does
// not see it: every line stays, so that lines evenly spaced in wavenumber stay so.
std::vector<TScreenLine> TristimulusLines(const TCurve &curve) {
    std::vector<TScreenLine> lines;
    for (const TSpectralLine &line : curve.lines) {
        const TXyz xyz = ColourMatching(line.wavelengthNm).value_or(TXyz{});
        lines.push_back(
            ScreenLine(curve.setup, line.wavelengthNm,
                       {line.weight * xyz.X, line.weight * xyz.Y, line.weight * xyz.Z}));
    }
    return lines;
}

} // namespace

// With the middle at row 2, picture rows 1 and 3 both read field row 1.
std::size_t TScreenPattern::FieldRow(int pictureRow) const {
    return static_cast<std::size_t>(std::abs(grid.MiddleRow() - pictureRow));
}

void ComputeScreenPattern(const TCurve &curve, const TScreenPixelGrid &grid,
                          TScreenPattern &pattern, TPointWorkers *workers) {
    pattern.grid = grid;
    PlacePoints(grid, pattern.points);
    pattern.trueColour = curve.lines.size() > 1;
    // The pattern is reused, so the colour of an earlier one-line curve has to go before light of
    // several lines or of none is computed.
    pattern.lineColour.reset();
    std::vector<TScreenLine> lines;
    std::size_t channels = 1, reference = IntensityChannel;
    if (pattern.trueColour) {
        lines = TristimulusLines(curve);
        channels = MaxScreenChannels;
        reference = LuminanceChannel;
    } else if (!curve.lines.empty()) {
        lines = IntensityLines(curve);
        pattern.lineColour = SpectralColour(curve.lines.front().wavelengthNm);
    }
    // An empty table has no largest point to normalise by; the lines then keep the weights they
    // have.
    if (curve.table->count > 0)
        NormaliseScreenLines(curve.setup, lines, channels, reference, LargestPointX(*curve.table));
    ComputeScreenField(curve.setup, lines, channels, pattern.points, pattern.field, workers);
}
