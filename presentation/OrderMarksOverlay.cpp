#include "OrderMarksOverlay.h"

#include "Colors.h"
#include "CurveDocument.h"
#include "LabelThinning.h"
#include "OrderPositions.h"
#include "PlotCurve.h"
#include "PlotValues.h"

#include <cmath>
#include <limits>

namespace {

// The screen position (m) of an angle chart value; beyond +-90 degrees the whole screen side.
double ScreenPositionOfAngle(double degrees, double D) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    if (degrees <= -90.0)
        return -Infinity;
    if (degrees >= 90.0)
        return Infinity;
    return D * std::tan(degrees / DegreesPerRadian);
}

double ScreenPosition(double value, const TSetup &setup, TChartView chartView) {
    return chartView == TChartView::Position ? MetresFromMm(value)
                                             : ScreenPositionOfAngle(value, setup.D);
}

double ChartValue(const TOrderMark &mark, TChartView chartView) {
    return chartView == TChartView::Position ? mark.positionMm : mark.angleDegrees;
}

void LabelThinned(std::vector<TChartMark> &marks, const std::vector<TOrderMark> &orders,
                  const TChartXView &view) {
    std::vector<TLabelPlace> places;
    places.reserve(orders.size());
    for (std::size_t i = 0; i < orders.size(); ++i)
        places.push_back({view.toPx(marks[i].x), view.labelWidthPx(std::to_string(orders[i].m))});
    for (std::size_t i : LabelsToDraw(places))
        marks[i].label = std::to_string(orders[i].m);
}

} // namespace

TColor OrderMarkColour(bool blackOnly) {
    return blackOnly ? clBlack : RGBColor(64, 64, 64);
}

std::vector<TChartMark> OrderChartMarks(const TSetup &setup, TChartView chartView,
                                        const TChartXView &view) {
    const double xmin = ScreenPosition(view.lower, setup, chartView);
    const double xmax = ScreenPosition(view.upper, setup, chartView);
    if (OrdersInRange(setup, xmin, xmax).count() > MaxOrderMarks)
        return {};
    const std::vector<TOrderMark> orders = OrderMarks(setup, xmin, xmax);
    std::vector<TChartMark> marks;
    marks.reserve(orders.size());
    for (const TOrderMark &order : orders)
        marks.push_back({ChartValue(order, chartView), {}});
    LabelThinned(marks, orders, view);
    return marks;
}

void ShowOrderMarks(const TCurveDocument &document, const TPlotTargets &targets) {
    const TCurve *live = document.Live();
    const bool on = document.Tools().IsOn(TTool::OrderMarks) && live;
    for (const auto &[chart, chartView] : targets.Charts()) {
        chart.SetMarkColor(OrderMarkColour(document.BlackOnly()));
        if (!on) {
            chart.SetMarkSource({});
            continue;
        }
        chart.SetMarkSource([setup = live->setup, chartView = chartView](const TChartXView &view) {
            return OrderChartMarks(setup, chartView, view);
        });
    }
}
