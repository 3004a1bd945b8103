/*
 * Paints a computed pattern into a 32-bit picture. ExposeScreenPicture prepares the picture and
 * the colour tables, then hands out the pixels of the rows down to the middle one in blocks, on
 * the workers if there are any. TPictureRows paints each block and copies it to the mirror rows.
 * With one channel a pixel is two look-ups, intensity to level and level to colour; with three, Y
 * sets the level and X, Y, Z the hue, unless greys are wanted. Blocks only read the shared tables
 * and write pixels of their own, so they need no lock.
 */
#include "ScreenPicture.h"

#include "ColourMatching.h"
#include "LightColour.h"
#include "PointWorkers.h"
#include "ScreenExposure.h"
#include "ScreenPattern.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using TLevelColours = std::array<QRgb, 256>;

// A TColor has red in its lowest byte and blue in its third, QRgb the other way round: 0x0000FF is
// pure red here.
QRgb Rgb(TColor colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The colour of each level: the channel that is 1 in the spectral colour shows the level.
TLevelColours LevelColours(const std::optional<TLinearRgb> &colour, bool greys) {
    TLevelColours colours{};
    for (int level = 0; level < 256; ++level) {
        // The level is an sRGB-encoded pixel value, so it is decoded to linear light before
        // StripColour gets it. Without a spectral colour the light shows in greys.
        colours[static_cast<std::size_t>(level)] =
            greys || !colour ? qRgb(level, level, level)
                             : Rgb(StripColour(*colour, SrgbDecode(level / 255.0)));
    }
    return colours;
}

// sRGB-encoded eight-bit values of linear values in 0 ... 1, in 8192 steps: the true-colour
// pixels encode three channels each.
class TEncodedChannels {
public:
    // Entry i belongs to the linear value i / 8191, so the first entry is exactly 0 and the last
    // exactly 1.
    TEncodedChannels() {
        for (std::size_t i = 0; i < Steps; ++i)
            encoded_[i] = static_cast<std::uint8_t>(
                std::lround(255.0 * SrgbEncode(static_cast<double>(i) / (Steps - 1))));
    }
    int operator()(double linear) const {
        // Adding 0.5 before the cut picks the nearest entry: 0.5 gives 4095.5 + 0.5 = 4096. The
        // clamp keeps the index within the table.
        const auto i = static_cast<std::size_t>(std::clamp(linear, 0.0, 1.0) * (Steps - 1) + 0.5);
        return encoded_[i];
    }

private:
    static constexpr std::size_t Steps = 8192;
    std::array<std::uint8_t, Steps> encoded_{};
};

struct TTrueColourPixels {
    std::array<double, 256> linearLevels; // each level in linear light
    const TEncodedChannels &encode;

    // The 256 levels are decoded anew for each object, while the far larger encoding table is
    // shared by all of them.
    TTrueColourPixels() : encode(EncodedChannels()) {
        for (int level = 0; level < 256; ++level)
            linearLevels[static_cast<std::size_t>(level)] = SrgbDecode(level / 255.0);
    }

    static const TEncodedChannels &EncodedChannels() {
        static const TEncodedChannels table; // a constant, built on first use
        return table;
    }

    // The pixel's chromaticity at full brightness (its largest channel 1), at the level.
    QRgb Pixel(const TXyz &xyz, std::uint8_t level) const {
        if (level == 0)
            return qRgb(0, 0, 0);
        const TLinearRgb rgb = InGamutLinearSrgb(xyz);
        const double largest = std::max({rgb.r, rgb.g, rgb.b});
        // Without a positive channel there is no hue to scale, and the division below would fail.
        if (!(largest > 0.0))
            return qRgb(0, 0, 0);
        // The largest channel lands on the level and the others keep their ratio to it: (0.2, 0.1,
        // 0.05) at level 255 becomes (1, 0.5, 0.25).
        const double scale = linearLevels[level] / largest;
        return qRgb(encode(rgb.r * scale), encode(rgb.g * scale), encode(rgb.b * scale));
    }
};

// What the blocks share while they paint. It owns nothing, so the pattern, the tables and the
// picture have to stay alive and in place until the last block is done.
struct TPictureRows {
    const TScreenPattern &pattern;
    const TExposureLevels &levels;
    bool greys;
    const TLevelColours &levelColours;
    const TTrueColourPixels *trueColour; // none: one channel
    uchar *bits;                         // the picture's, detached before the workers start
    qsizetype bytesPerLine;

    QRgb *Line(int row) const { return reinterpret_cast<QRgb *>(bits + row * bytesPerLine); }

    // The pixels [begin, end) of the picture's rows down to the middle one, with their mirrors.
    void Expose(std::size_t begin, std::size_t end) const {
        const auto columns = static_cast<std::size_t>(pattern.grid.columns);
        const int middle = pattern.grid.MiddleRow();
        // A block may start and end inside a row, so each pass takes the rest of the row or of the
        // block, whichever is shorter: with 100 columns, [250, 420) is row 2 from column 50, all
        // of row 3 and the first 20 pixels of row 4.
        for (std::size_t pixel = begin; pixel < end;) {
            const int row = static_cast<int>(pixel / columns);
            const std::size_t first = pixel % columns;
            const std::size_t last = std::min(columns, first + (end - pixel));
            QRgb *out = Line(row);
            ExposeRow(pattern.FieldRow(row), first, last, out);
            const int mirror = 2 * middle - row;
            // With the middle at row 2, row 0 mirrors to row 4. The middle row is its own mirror,
            // and a mirror past the last row is skipped, as in a picture of 4 rows.
            if (mirror != row && mirror < pattern.grid.rows)
                std::copy(out + first, out + last, Line(mirror) + first);
            pixel += last - first;
        }
    }

    void ExposeRow(std::size_t fieldRow, std::size_t first, std::size_t last, QRgb *out) const {
        const TScreenField &field = pattern.field;
        // The field has only channel 0 here, so this has to return before channels 1 and 2 are
        // read.
        if (!trueColour) {
            const float *intensity = field.Row(fieldRow, 0);
            for (std::size_t c = first; c < last; ++c)
                out[c] = levelColours[levels(intensity[c])];
            return;
        }
        const float *X = field.Row(fieldRow, 0), *Y = field.Row(fieldRow, 1),
                    *Z = field.Row(fieldRow, 2);
        for (std::size_t c = first; c < last; ++c) {
            // Y alone sets the brightness, so greys and true colour show the same levels.
            const std::uint8_t level = levels(Y[c]);
            out[c] = greys ? levelColours[level] : trueColour->Pixel({X[c], Y[c], Z[c]}, level);
        }
    }
};

} // namespace

void ExposeScreenPicture(const TScreenPattern &pattern, const TExposureLevels &levels, bool greys,
                         QImage &picture, TPointWorkers *workers) {
    const QSize size(pattern.grid.columns, pattern.grid.rows);
    // A picture the plot still shows is left to it: written anew, not copied first.
    if (picture.size() != size || picture.format() != QImage::Format_RGB32 || !picture.isDetached())
        picture = QImage(size, QImage::Format_RGB32);
    // An empty grid still leaves the picture at its size, but has no pixels to expose.
    if (pattern.grid.IsEmpty())
        return;
    const TLevelColours levelColours = LevelColours(pattern.lineColour, greys);
    std::optional<TTrueColourPixels> trueColour;
    // Built only for light of several lines; the null pointer passed otherwise tells ExposeRow
    // that there is one channel.
    if (pattern.trueColour)
        trueColour.emplace();
    const TPictureRows rows{pattern,
                            levels,
                            greys,
                            levelColours,
                            trueColour ? &*trueColour : nullptr,
                            picture.bits(),
                            picture.bytesPerLine()};
    // Only rows down to the middle are counted, as Expose fills the others: 5 rows of 100 columns
    // with the middle at row 2 make 300 pixels.
    const std::size_t pixels =
        static_cast<std::size_t>(pattern.grid.MiddleRow() + 1) * pattern.grid.columns;
    // Refers to the local rows, so ForBlocks must not return before the last block has run.
    const auto block = [&rows](std::size_t begin, std::size_t end) { rows.Expose(begin, end); };
    if (workers)
        workers->ForBlocks(pixels, block);
    else
        block(0, pixels);
}
