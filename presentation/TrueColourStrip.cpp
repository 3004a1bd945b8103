/*
 * Builds a strip whose colours are worked out when the chart asks for them. TrueColourPoints
 * prepares three weighted copies of the curve's spectral lines, XyzAt sums their intensities at
 * the requested values, and ExposedColour turns each sum into a colour relative to the brightest
 * column. The prepared data is shared with the strip's function, so the strip does not depend on
 * the curve staying alive.
 */
#include "TrueColourStrip.h"

#include "ColourMatching.h"
#include "Curve.h"
#include "MixedLightIntensity.h"
#include "LightColour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The curve's lines three times, weighted by the colour-matching functions x̄, ȳ and z̄ (lines
// the eye does not see weigh nothing): their intensity sums at a point are its X, Y and Z.
struct TTrueColourPoints {
    std::array<std::vector<TSpectralLine>, 3> tristimulusLines;
    TSetup setup;
    TChartView view;
    double first, last; // the curve's plotted ends in the view's values

    // Only values within the curve's ends are computed. They are packed into x, and inside
    // remembers which column each came from, so the sums can be put back in their places; the
    // remaining columns keep zero.
    std::vector<TXyz> XyzAt(const std::vector<double> &values) const {
        std::vector<TXyz> xyz(values.size()); // dark beyond the curve, as the one-line strip
        std::vector<double> x;
        std::vector<std::size_t> inside;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values[i] >= first && values[i] <= last) {
                x.push_back(ScreenPositionOf(values[i], view, setup.D));
                inside.push_back(i);
            }
        }
        std::array<std::vector<double>, 3> sums;
        for (std::size_t c = 0; c < 3; ++c)
            sums[c] = MixedLightRawIntensities(setup, tristimulusLines[c], x);
        for (std::size_t j = 0; j < inside.size(); ++j)
            xyz[inside[j]] = {sums[0][j], sums[1][j], sums[2][j]};
        return xyz;
    }
};

TColor ExposedColour(const TXyz &xyz, double brightestY, bool blackOnly) {
    // Written as a negation so that NaN is caught as well as zero; it also avoids dividing by zero
    // when the whole strip is dark.
    if (!(brightestY > 0.0))
        return clBlack;
    const TXyz exposed{xyz.X / brightestY, xyz.Y / brightestY, xyz.Z / brightestY};
    if (blackOnly)
        return GreyStripColour(exposed.Y);
    const TLinearRgb rgb = InGamutLinearSrgb(exposed);
    // With (1.25, 0.5, 0.25) the divisor is 1.25 and the result (1, 0.4, 0.2). The 1.0 in the list
    // keeps darker colours from being raised.
    const double largest = std::max({rgb.r, rgb.g, rgb.b, 1.0}); // keep the hue where it clips
    return StripColour({rgb.r / largest, rgb.g / largest, rgb.b / largest}, 1.0);
}

std::shared_ptr<const TTrueColourPoints> TrueColourPoints(const TCurve &curve, TChartView view) {
    auto points = std::make_shared<TTrueColourPoints>();
    points->setup = curve.setup;
    points->view = view;
    const TIntensityTable &table = *curve.table;
    // An empty interval, from plus to minus infinity: a table of fewer than two points leaves it
    // so, no value falls inside and the strip is black.
    points->first = std::numeric_limits<double>::infinity();
    points->last = -points->first;
    if (table.count >= 2) {
        points->first = ChartValueOf(table, 1, view);
        points->last = ChartValueOf(table, table.count - 1, view);
    }
    for (const TSpectralLine &line : curve.lines) {
        const TXyz matching = ColourMatching(line.wavelengthNm).value_or(TXyz{});
        const double nm = line.wavelengthNm;
        points->tristimulusLines[0].push_back({nm, line.weight * matching.X});
        points->tristimulusLines[1].push_back({nm, line.weight * matching.Y});
        points->tristimulusLines[2].push_back({nm, line.weight * matching.Z});
    }
    return points;
}

} // namespace

TChartStrip TrueColourStrip(const TCurve &curve, TChartView view, bool blackOnly) {
    const std::shared_ptr<const TTrueColourPoints> points = TrueColourPoints(curve, view);
    TChartStrip strip;
    strip.coloursAt = [points, blackOnly](const std::vector<double> &values) {
        const std::vector<TXyz> xyz = points->XyzAt(values);
        // The exposure follows the brightest of the columns asked for in this call, so the same
        // point can change its colour when another range is requested.
        double brightest = 0.0;
        for (const TXyz &column : xyz)
            brightest = std::max(brightest, column.Y);
        std::vector<TColor> colours(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            colours[i] = ExposedColour(xyz[i], brightest, blackOnly);
        return colours;
    };
    return strip;
}
