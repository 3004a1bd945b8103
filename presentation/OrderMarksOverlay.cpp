/*
 * Supplies the charts with marks at the diffraction orders. ShowOrderMarks gives each chart a
 * callback rather than finished marks, so the marks are built for whatever range the chart passes
 * in. For one wavelength the callback runs OrderChartMarks, for several lines LineOrderMarks; both
 * collect marks through AddOrderMarks and then label them through LabelThinned. The marks and
 * their orders travel as two parallel vectors, which must keep the same length and sequence.
 */
#include "OrderMarksOverlay.h"

#include "Colors.h"
#include "CurveDocument.h"
#include "LabelThinning.h"
#include "LightColour.h"
#include "OrderPositions.h"
#include "PatternFacts.h"
#include "PlotCurve.h"
#include "PlotValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double ChartValue(const TOrderMark &mark, TChartView chartView) {
    return chartView == TChartView::Position ? mark.positionMm : mark.angleDegrees;
}

// Measures each order's label, places it at its mark and fills in the text only where LabelsToDraw
// chooses it; the other marks stay unlabelled. Index i must mean the same order in marks and in
// orders.
void LabelThinned(std::vector<TChartMark> &marks, const std::vector<TOrderMark> &orders,
                  const TChartXView &view) {
    std::vector<TLabelPlace> places;
    places.reserve(orders.size());
    const double left = view.toPx(view.lower), right = view.toPx(view.upper);
    for (std::size_t i = 0; i < orders.size(); ++i) {
        const double width = view.labelWidthPx(std::to_string(orders[i].m));
        places.push_back({MarkLabelCentre(view.toPx(marks[i].x), width, left, right), width});
    }
    for (std::size_t i : LabelsToDraw(places))
        marks[i].label = std::to_string(orders[i].m);
}

} // namespace

TColor OrderMarkColour(bool blackOnly) {
    return blackOnly ? clBlack : RGBColor(64, 64, 64);
}

namespace {

// The unlabelled marks of the orders inside the view, with their orders; none when more than
// MaxOrderMarks orders fall inside.
void AddOrderMarks(const TSetup &setup, TChartView chartView, const TChartXView &view,
                   std::optional<TColor> colour, std::vector<TChartMark> &marks,
                   std::vector<TOrderMark> &orders) {
    // The view's limits are in the chart's own values, degrees on the angle chart, while the order
    // functions take screen positions, so both ends are converted with the setup's distance D.
    const double xmin = ScreenPositionOf(view.lower, chartView, setup.D);
    const double xmax = ScreenPositionOf(view.upper, chartView, setup.D);
    // Counting before building keeps a range with a huge number of orders from costing time and
    // memory.
    if (OrdersInRange(setup, xmin, xmax).count() > MaxOrderMarks)
        return;
    for (const TOrderMark &order : OrderMarks(setup, xmin, xmax)) {
        marks.push_back({ChartValue(order, chartView), {}, colour, IsMissingOrder(setup, order.m)});
        orders.push_back(order);
    }
}

// Each line's marks in the line's colour, labelled together so that no labels meet; all of
// them none when more than MaxOrderMarks fall inside.
std::vector<TChartMark> LineOrderMarks(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                                       TChartView chartView, const TChartXView &view,
                                       bool blackOnly) {
    std::vector<TChartMark> marks;
    std::vector<TOrderMark> orders;
    for (const TSpectralLine &line : lines) {
        TSetup atLine = setup;
        // Nanometres to metres: a line at 632.8 nm gives lambda = 6.328e-7. Only the copy changes,
        // so the next line starts from the same setup.
        atLine.lambda = line.wavelengthNm * 1e-9;
        const std::optional<TLinearRgb> rgb = SpectralColour(line.wavelengthNm);
        // A line with no visible colour still gets its marks, just without a colour of their own.
        const std::optional<TColor> colour =
            blackOnly || !rgb ? std::nullopt : std::optional<TColor>(StripColour(*rgb, 1.0));
        AddOrderMarks(atLine, chartView, view, colour, marks, orders);
    }
    // AddOrderMarks limits each line by itself; this limits the sum. Two lines with 200 orders
    // each pass there, but their 400 marks exceed 300 here.
    if (static_cast<long long>(marks.size()) > MaxOrderMarks)
        return {};
    // Indices are sorted instead of the marks, so that one permutation can be applied to both
    // parallel vectors. The lines were appended one after another, so without it the labels would
    // be thinned line by line and not from left to right.
    std::vector<std::size_t> byPosition(marks.size());
    for (std::size_t i = 0; i < byPosition.size(); ++i)
        byPosition[i] = i;
    std::sort(byPosition.begin(), byPosition.end(),
              [&marks](std::size_t a, std::size_t b) { return marks[a].x < marks[b].x; });
    std::vector<TChartMark> sortedMarks;
    std::vector<TOrderMark> sortedOrders;
    for (std::size_t i : byPosition) {
        sortedMarks.push_back(marks[i]);
        sortedOrders.push_back(orders[i]);
    }
    LabelThinned(sortedMarks, sortedOrders, view);
    return sortedMarks;
}

} // namespace

std::vector<TChartMark> OrderChartMarks(const TSetup &setup, TChartView chartView,
                                        const TChartXView &view) {
    std::vector<TChartMark> marks;
    std::vector<TOrderMark> orders;
    AddOrderMarks(setup, chartView, view, std::nullopt, marks, orders);
    LabelThinned(marks, orders, view);
    return marks;
}

// The orders of each of the curve's lines: one line in the designed dark grey, several in
// their own colours (black with "Jen černě"); white light's continuum has no orders to mark.
void ShowOrderMarks(const TCurveDocument &document, const TPlotTargets &targets) {
    // Continuous light has no separate lines, so it counts as off, as does a missing live curve.
    const TCurve *live = document.Live();
    const bool on = document.Tools().IsOn(TTool::OrderMarks) && live && HasSeparateLines(live->source);
    for (const auto &[chart, chartView] : targets.Charts()) {
        chart.SetMarkColor(OrderMarkColour(document.BlackOnly()));
        if (!on) {
            // An empty source replaces the earlier callback, so marks of a former curve do not
            // linger.
            chart.SetMarkSource({});
        } else if (live->lines.size() > 1) {
            // The callback outlives this call, so it holds copies of the setup and lines, not the
            // live pointer, which a later draw may invalidate.
            chart.SetMarkSource([setup = live->setup, lines = live->lines, chartView = chartView,
                                 black = document.BlackOnly()](const TChartXView &view) {
                return LineOrderMarks(setup, lines, chartView, view, black);
            });
        } else {
            TSetup atLine = live->setup; // the slider's wavelength as the request converted it
            if (live->source != TLightSource::Slider && !live->lines.empty())
                atLine.lambda = live->lines.front().wavelengthNm * 1e-9;
            chart.SetMarkSource([atLine, chartView = chartView](const TChartXView &view) {
                return OrderChartMarks(atLine, chartView, view);
            });
        }
    }
}
