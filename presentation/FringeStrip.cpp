/*
 * Makes the strips under the charts. A curve's plotted points become a function from an axis value
 * to a colour, which the chart can call later for whatever positions it shows. A curve of several
 * lines goes to TrueColourStrip, a curve of one line to the overload that takes points and a
 * wavelength; both then get the span of the plotted points. ShowFringeStrips rebuilds the strips
 * of both charts on each call.
 */
#include "FringeStrip.h"

#include "Colors.h"
#include "CurveDocument.h"
#include "LightColour.h"
#include "PlotCurve.h"
#include "TranslatedText.h"
#include "TrueColourStrip.h"

#include <algorithm>
#include <memory>

namespace {

// The two vectors run in parallel, and x must ascend for the binary search.
struct TCurvePoints {
    std::vector<double> x, intensity;

    // Linear between the neighbouring points; 0 outside the curve.
    double IntensityAt(double at) const {
        if (x.empty() || !(at >= x.front() && at <= x.back()))
            return 0.0;
        const auto upper = std::lower_bound(x.begin(), x.end(), at);
        const auto i = static_cast<std::size_t>(upper - x.begin());
        // An exact hit returns its point, which also keeps i - 1 valid: at the first x, i is 0.
        // Between points, x = {1, 2} and at = 1.25 give i = 1 and a share of 0.25.
        if (i == 0 || x[i] == at)
            return intensity[i];
        const double share = (at - x[i - 1]) / (x[i] - x[i - 1]);
        return intensity[i - 1] + share * (intensity[i] - intensity[i - 1]);
    }
};

} // namespace

TChartStrip FringeStrip(std::vector<double> x, std::vector<double> intensity,
                        double wavelengthNm, bool blackOnly) {
    // The colour function outlives this call, so it shares ownership of the points; copying it
    // does not copy them.
    const auto points = std::make_shared<const TCurvePoints>(
        TCurvePoints{std::move(x), std::move(intensity)});
    const std::optional<TLinearRgb> colour = SpectralColour(wavelengthNm);
    // Tested before blackOnly, so an invisible wavelength keeps its grey strip and its note in
    // that mode too.
    if (!colour)
        return {[](double) { return clGray; }, TranslatedUtf8(InvisibleStripText)};
    if (blackOnly)
        return {[points](double at) { return GreyStripColour(points->IntensityAt(at)); }, {}};
    return {[points, rgb = *colour](double at) { return StripColour(rgb, points->IntensityAt(at)); },
            {}};
}

namespace {

// The span of the curve's plotted points in the view.
std::optional<TChartSpan> PlottedSpan(const TIntensityTable &table, TChartView view) {
    // Point 0 is not plotted, so a table needs two points to have a span at all.
    if (table.count < 2)
        return std::nullopt;
    return TChartSpan{ChartValueOf(table, 1, view), ChartValueOf(table, table.count - 1, view)};
}

TChartStrip CurveStrip(const TCurve &curve, TChartView view, bool blackOnly) {
    if (curve.lines.size() > 1)
        return TrueColourStrip(curve, view, blackOnly);
    const TIntensityTable &table = *curve.table;
    std::vector<double> x, intensity;
    x.reserve(table.count);
    intensity.reserve(table.count);
    // Points that have no place in this view are skipped in both vectors, which keeps them
    // parallel.
    for (std::size_t i = 1; i < table.count; ++i) {
        if (const std::optional<TChartPoint> point = TablePoint(table, i, view)) {
            x.push_back(point->x);
            intensity.push_back(point->y);
        }
    }
    // Without lines, the curve's own wavelength gives the hue.
    const double wavelengthNm = curve.lines.empty() ? curve.wavelengthNm : curve.lines[0].wavelengthNm;
    return FringeStrip(std::move(x), std::move(intensity), wavelengthNm, blackOnly);
}

} // namespace

TChartStrip FringeStrip(const TCurve &curve, TChartView view, bool blackOnly) {
    TChartStrip strip = CurveStrip(curve, view, blackOnly);
    strip.computed = PlottedSpan(*curve.table, view);
    return strip;
}

void ShowFringeStrips(const TCurveDocument &document, const TPlotTargets &targets) {
    const TCurve *live = document.Live();
    const TCurve *held = document.Held();
    const bool on = document.Tools().IsOn(TTool::FringeStrips) && live;
    for (const auto &[chart, view] : targets.Charts()) {
        std::vector<TChartStrip> strips;
        if (on && held)
            strips.push_back(FringeStrip(*held, view, document.BlackOnly()));
        if (on)
            strips.push_back(FringeStrip(*live, view, document.BlackOnly()));
        // An empty list is passed on as well: it takes away the strips of a tool switched off.
        chart.SetStrips(std::move(strips));
    }
}
