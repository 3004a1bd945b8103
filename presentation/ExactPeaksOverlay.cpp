#include "ExactPeaksOverlay.h"

#include "Chart.h"
#include "ChartView.h"
#include "CurveDocument.h"
#include "MixedLightIntensity.h"
#include "PlotCurve.h"
#include "SpanExtremes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A table whose largest point lies this close to the exact maximum keeps its normalisation:
// its points are then drawn as they are.
constexpr double SameMaximum = 1e-9;

struct TNormalisation {
    double raw;   // the raw intensity drawn as 1
    double scale; // the table's values are drawn times this
    std::optional<TSpanPoint> peak; // the exact maximum where the table's points miss it
};

// None where the curve is zero throughout: nothing to normalise by.
std::optional<TNormalisation> Normalisation(const TCurve &curve) {
    const TIntensityTable &table = *curve.table;
    // The point the table is normalised by, its first (not plotted) included: the scale of
    // the drawn points is the ratio of its raw value to the exact maximum's.
    const auto largest = std::max_element(table.I.begin(), table.I.begin() + table.count);
    const double tableX = table.x[static_cast<std::size_t>(largest - table.I.begin())];
    const double tableRaw = MixedLightRawIntensities(curve.setup, curve.lines, {tableX}).front();
    std::optional<TSpanPoint> peak;
    for (const TSpanPoint &maximum :
         PrincipalMaxima(curve.setup, curve.lines, table.x[1], table.x[table.count - 1]))
        if (maximum.raw > tableRaw * (1.0 + SameMaximum) && (!peak || maximum.raw > peak->raw))
            peak = maximum;
    if (!(tableRaw > 0.0) || !std::isfinite(tableRaw))
        return std::nullopt;
    if (!peak)
        return TNormalisation{tableRaw, 1.0, std::nullopt};
    return TNormalisation{peak->raw, tableRaw / peak->raw, peak};
}

double ViewValue(double x, TChartView view, double D) {
    return view == TChartView::Position ? PositionMm(x) : AngleDegrees(x, D);
}

// The columns' spans as screen positions, cut to the plotted points' range; spans outside it
// stay empty (first == last) and give no extremes.
std::vector<TScreenSpan> ScreenSpans(const std::vector<TChartColumnSpan> &spans, TChartView view,
                                     double D, double xmin, double xmax) {
    std::vector<TScreenSpan> screen;
    screen.reserve(spans.size());
    for (const TChartColumnSpan &span : spans) {
        const double first = std::max(ScreenPositionOf(span.lower, view, D), xmin);
        const double last = std::min(ScreenPositionOf(span.upper, view, D), xmax);
        screen.push_back(first < last ? TScreenSpan{first, last} : TScreenSpan{0.0, 0.0});
    }
    return screen;
}

std::optional<TChartPoint> Drawn(const std::optional<TSpanPoint> &point, TChartView view, double D,
                                 double raw) {
    if (!point)
        return std::nullopt;
    return TChartPoint{ViewValue(point->x, view, D), std::min(point->raw / raw, 1.0)};
}

// What the columns' extremes need of a curve, kept with the drawing: the chart asks at its
// flushes, after the document may have moved on.
struct TExactCurve {
    TSetup setup;
    std::vector<TSpectralLine> lines;
    double xmin, xmax; // the plotted points' range, m
    TChartView view;
    double raw; // drawn as 1
};

std::vector<TChartColumnExtremes> ColumnExtremes(const TExactCurve &curve,
                                                 const std::vector<TChartColumnSpan> &spans) {
    const double D = curve.setup.D;
    const std::vector<TScreenSpan> screen = ScreenSpans(spans, curve.view, D, curve.xmin, curve.xmax);
    std::vector<TScreenSpan> inRange;
    for (const TScreenSpan &span : screen)
        if (span.first < span.last)
            inRange.push_back(span);
    const std::vector<TSpanExtremes> found = InteriorSpanExtremes(curve.setup, curve.lines, inRange);
    std::vector<TChartColumnExtremes> extremes(spans.size());
    for (std::size_t i = 0, next = 0; i < screen.size(); ++i) {
        if (!(screen[i].first < screen[i].last))
            continue;
        const TSpanExtremes &column = found[next++];
        extremes[i] = {Drawn(column.low, curve.view, D, curve.raw),
                       Drawn(column.high, curve.view, D, curve.raw)};
    }
    return extremes;
}

// The drawing of a curve in a chart view, normalised as given.
TChartExactDrawing ExactCurveDrawing(const TCurve &curve, TChartView view,
                                     const TNormalisation &normalisation) {
    TChartExactDrawing drawing;
    drawing.scale = normalisation.scale;
    drawing.top = normalisation.peak ? 1.0 : 0.0;
    const TIntensityTable &table = *curve.table;
    drawing.columns = [exact = TExactCurve{curve.setup, curve.lines, table.x[1],
                                           table.x[table.count - 1], view, normalisation.raw}](
                          const std::vector<TChartColumnSpan> &spans) {
        return ColumnExtremes(exact, spans);
    };
    return drawing;
}

// The curve each of the two curve series shows: the live one in its series, and the held one
// in the first while the live one is drawn beside it.
std::array<const TCurve *, 2> ShownCurves(const TCurveDocument &document) {
    std::array<const TCurve *, 2> shown{};
    shown[std::size_t(CurveSeriesIndex(document, TCurveRole::Live))] = document.Live();
    if (document.LiveDrawnHolding())
        shown[std::size_t(CurveSeriesIndex(document, TCurveRole::Held))] = document.Held();
    return shown;
}

} // namespace

void ShowExactPeaks(const TCurveDocument &document, const TPlotTargets &targets) {
    const bool on = document.Tools().IsOn(TTool::ExactPeaks);
    const std::array<const TCurve *, 2> shown = ShownCurves(document);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const TCurve *curve = on ? shown[index] : nullptr;
        const bool drawable = curve && curve->table->count >= 2 && !curve->lines.empty();
        const std::optional<TNormalisation> normalisation =
            drawable ? Normalisation(*curve) : std::nullopt;
        for (const auto &[chart, view] : targets.Charts()) {
            TLineSeries &series = chart.Series(int(index));
            if (normalisation)
                series.SetExactDrawing(ExactCurveDrawing(*curve, view, *normalisation));
            else
                series.SetExactDrawing(std::nullopt);
        }
    }
}
