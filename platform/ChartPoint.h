#pragma once
// A point of a chart's series, in the values of its axes.
struct TChartPoint {
    double x;
    double y;
};
