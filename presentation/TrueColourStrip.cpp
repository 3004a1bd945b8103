#include "TrueColourStrip.h"

#include "ColourMatching.h"
#include "Curve.h"
#include "IntensityFactors.h"
#include "LightColour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

struct TStripLine {
    TSetup setup; // with the line's wavelength
    TWaveFactors factors;
    TXyz colour; // the weight times the colour-matching functions
};

struct TTrueColourPoints {
    std::vector<TStripLine> lines;
    TSetup setup;
    TChartView view;
    double first, last; // the curve's plotted ends in the view's values

    TXyz XyzAt(double value) const {
        TXyz sum;
        if (!(value >= first && value <= last))
            return sum; // dark beyond the curve, as the single-wavelength strip
        const double x = ScreenPositionOf(value, view, setup.D);
        for (const TStripLine &line : lines) {
            const double raw = RawIntensity(IntensityFactors(line.setup, line.factors, x));
            sum.X += raw * line.colour.X;
            sum.Y += raw * line.colour.Y;
            sum.Z += raw * line.colour.Z;
        }
        return sum;
    }
};

TColor ExposedColour(const TXyz &xyz, double brightestY, bool blackOnly) {
    if (!(brightestY > 0.0))
        return clBlack;
    const TXyz exposed{xyz.X / brightestY, xyz.Y / brightestY, xyz.Z / brightestY};
    if (blackOnly)
        return GreyStripColour(exposed.Y);
    const TLinearRgb rgb = InGamutLinearSrgb(exposed);
    const double largest = std::max({rgb.r, rgb.g, rgb.b, 1.0}); // keep the hue where it clips
    return StripColour({rgb.r / largest, rgb.g / largest, rgb.b / largest}, 1.0);
}

std::shared_ptr<const TTrueColourPoints> TrueColourPoints(const TCurve &curve, TChartView view) {
    auto points = std::make_shared<TTrueColourPoints>();
    points->setup = curve.setup;
    points->view = view;
    const TIntensityTable &table = *curve.table;
    points->first = std::numeric_limits<double>::infinity();
    points->last = -points->first;
    if (table.count >= 2) {
        points->first = ChartValueOf(table, 1, view);
        points->last = ChartValueOf(table, table.count - 1, view);
    }
    for (const TSpectralLine &line : curve.lines) {
        const std::optional<TXyz> matching = ColourMatching(line.wavelengthNm);
        if (!matching)
            continue; // the eye does not see it
        TStripLine strip;
        strip.setup = curve.setup;
        strip.setup.lambda = line.wavelengthNm * 1e-9;
        strip.factors = WaveFactors(strip.setup);
        strip.colour = {line.weight * matching->X, line.weight * matching->Y,
                        line.weight * matching->Z};
        points->lines.push_back(strip);
    }
    return points;
}

} // namespace

TChartStrip TrueColourStrip(const TCurve &curve, TChartView view, bool blackOnly) {
    const std::shared_ptr<const TTrueColourPoints> points = TrueColourPoints(curve, view);
    TChartStrip strip;
    strip.coloursAt = [points, blackOnly](const std::vector<double> &values) {
        std::vector<TXyz> xyz(values.size());
        double brightest = 0.0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            xyz[i] = points->XyzAt(values[i]);
            brightest = std::max(brightest, xyz[i].Y);
        }
        std::vector<TColor> colours(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            colours[i] = ExposedColour(xyz[i], brightest, blackOnly);
        return colours;
    };
    return strip;
}
