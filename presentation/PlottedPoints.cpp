#include "PlottedPoints.h"

#include "Chart.h"

#include <algorithm>

std::vector<TPlotPoint> PlottedPoints(TChart &chart1, TChart &chart2, int index) {
    const TLineSeries &position = chart1.Series(index);
    const TLineSeries &angle = chart2.Series(index);
    const int count = std::min(position.Count(), angle.Count());
    std::vector<TPlotPoint> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        points.push_back({position.XValue(i), angle.XValue(i), position.YValue(i)});
    return points;
}

std::string PlottedDataText(TChart &chart1, TChart &chart2) {
    if (chart1.Series(1).Count() == 0)
        return PlotDataText(PlottedPoints(chart1, chart2, 0));
    return PlotDataText(PlottedPoints(chart1, chart2, 1), PlottedPoints(chart1, chart2, 0));
}
