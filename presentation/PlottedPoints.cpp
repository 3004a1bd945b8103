#include "PlottedPoints.h"

#include "ChartView.h"
#include "CurveDocument.h"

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

std::string PlottedDataText(const TCurveDocument &document) {
    const TCurve *live = document.Live();
    const std::vector<TPlotPoint> curve = live ? PlottedPoints(*live->table) : std::vector<TPlotPoint>{};
    if (const TCurve *held = document.Held())
        return PlotDataText(curve, PlottedPoints(*held->table));
    return PlotDataText(curve);
}
