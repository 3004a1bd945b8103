#include "PlottedPoints.h"

#include "ChartView.h"
#include "CurveDocument.h"
#include "CurveParameters.h"
#include "TranslatedText.h"

std::vector<TPlotPoint> PlottedPoints(const TIntensityTable &table) {
    std::vector<TPlotPoint> points;
    points.reserve(table.count);
    for (std::size_t i = 1; i < table.count; ++i) {
        const auto position = TablePoint(table, i, TChartView::Position);
        const auto angle = TablePoint(table, i, TChartView::Angle);
        if (position && angle)
            points.push_back({position->x, angle->x, position->y});
    }
    return points;
}

namespace {

// A curve's parameters as a row of text cells: a spreadsheet takes each as text (none starts
// with a digit, a sign or "="), so the number columns below stay numbers.
std::string ParameterRow(TUiText name, const TCurve &curve) {
    std::string row = TranslatedUtf8(name);
    for (const std::string &parameter : CurveParameters(curve))
        row += "\t" + parameter;
    return row + "\n";
}

} // namespace

std::string PlottedDataText(const TCurveDocument &document) {
    const TCurve *live = document.Live();
    const TCurve *held = document.Held();
    std::string text;
    if (live)
        text += ParameterRow(UiText("PlottedPoints", "aktuální křivka"), *live);
    if (held)
        text += ParameterRow(UiText("PlottedPoints", "fixovaná křivka"), *held);
    const std::vector<TPlotPoint> curve = live ? PlottedPoints(*live->table) : std::vector<TPlotPoint>{};
    return text + (held ? PlotDataText(curve, PlottedPoints(*held->table)) : PlotDataText(curve));
}
