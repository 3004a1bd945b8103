#include "FringeStrip.h"

#include "Chart.h"
#include "Colors.h"
#include "LightColour.h"

#include <algorithm>
#include <memory>

namespace {

struct TCurvePoints {
    std::vector<double> x, intensity;

    // Linear between the neighbouring points; 0 outside the curve.
    double IntensityAt(double at) const {
        if (x.empty() || !(at >= x.front() && at <= x.back()))
            return 0.0;
        const auto upper = std::lower_bound(x.begin(), x.end(), at);
        const auto i = static_cast<std::size_t>(upper - x.begin());
        if (i == 0 || x[i] == at)
            return intensity[i];
        const double share = (at - x[i - 1]) / (x[i] - x[i - 1]);
        return intensity[i - 1] + share * (intensity[i] - intensity[i - 1]);
    }
};

} // namespace

TChartStrip FringeStrip(std::vector<double> x, std::vector<double> intensity,
                        double wavelengthNm, bool blackOnly) {
    const auto points = std::make_shared<const TCurvePoints>(
        TCurvePoints{std::move(x), std::move(intensity)});
    const std::optional<TLinearRgb> colour = SpectralColour(wavelengthNm);
    if (!colour)
        return {[](double) { return clGray; }, InvisibleStripText};
    if (blackOnly)
        return {[points](double at) { return GreyStripColour(points->IntensityAt(at)); }, {}};
    return {[points, rgb = *colour](double at) { return StripColour(rgb, points->IntensityAt(at)); },
            {}};
}

TChartStrip FringeStrip(const TLineSeries &series, double wavelengthNm, bool blackOnly) {
    std::vector<double> x(static_cast<std::size_t>(series.Count()));
    std::vector<double> intensity(x.size());
    for (int i = 0; i < series.Count(); ++i) {
        x[static_cast<std::size_t>(i)] = series.XValue(i);
        intensity[static_cast<std::size_t>(i)] = series.YValue(i);
    }
    return FringeStrip(std::move(x), std::move(intensity), wavelengthNm, blackOnly);
}
