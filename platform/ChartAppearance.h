#pragma once
// How both charts of the program look: silver background inside a sunken 2 px frame, a
// transparent plot area, aliased lines in each series' pen without point markers, no legend
// and no title.
#include "ColorType.h"

class QCPGraph;
class QCustomPlot;
class QPainter;
class QPalette;
class QPen;
class QRect;
struct TSeriesPen;

// Width of the sunken frame around the chart: a lowered outer and a lowered inner bevel.
constexpr int ChartFrameWidth = 2;

void ApplyChartAppearance(QCustomPlot &plot);
// Room above the plot area for a band of this height (0: none, the chart as it starts).
void SetTopBand(QCustomPlot &plot, int height);
// The pen a series' graph draws with.
QPen SeriesQPen(TColor color, const TSeriesPen &pen);
void ApplySeriesStyle(QCPGraph &graph, const QPen &pen);

void DrawZoomRectangle(QPainter &painter, const QRect &rectangle);
