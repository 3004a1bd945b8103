#pragma once
// How both charts of the program look: silver background inside a sunken 2 px frame, a
// transparent plot area, aliased 2 px lines without point markers, no legend and no title.
#include <qcustomplot.h>

// Width of the sunken frame around the chart: a lowered outer and a lowered inner bevel.
constexpr int ChartFrameWidth = 2;

void ApplyChartAppearance(QCustomPlot &plot);
void ApplySeriesStyle(QCPGraph &graph, const QColor &color);

void DrawSunkenFrame(QPainter &painter, const QRect &widgetRect, const QPalette &palette);
void DrawZoomRectangle(QPainter &painter, const QRect &rectangle);
