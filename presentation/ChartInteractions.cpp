/*
 * Reads a chart's cursor position as rounded text and recolours the series of two charts.
 */
#include "ChartInteractions.h"

#include "Chart.h"
#include "Colors.h"
#include "NumberText.h"

#include <cmath>

double RoundReadoutUp(double x) {
    // 1.23451 gives 1.2346; a negative value moves towards zero, -1.23456 to -1.2345.
    return std::ceil(x * 10000) * 0.0001;
}

std::string ReadoutText(TChart &chart) {
    double x = 0.0, y = 0.0;
    chart.GetCursorValues(x, y);
    return FloatToStr(RoundReadoutUp(x));
}

void MakeAllSeriesBlack(TChart &chart1, TChart &chart2) {
    for (TChart *chart : {&chart1, &chart2}) {
        for (int i = 0; i < chart->SeriesCount(); ++i)
            chart->Series(i).SetSeriesColor(clBlack);
    }
}
