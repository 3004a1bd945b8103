#pragma once
// The chart's layers and their paint buffers. The lowest layer, with a buffer of its own
// filled with the chart's background, holds the grid; the curves' layer above it, with a
// buffer that starts from a copy of the grid's, holds the marks and the strips below the
// curves. The chart draws that layer straight onto the widget over the grid's buffer instead
// (the screen's plot copies its buffer), so a step that redraws the curves alone draws no grid:
// it restores the grid's pixels (ChartPaintBuffer.h) and draws the curves over them. All other
// layers draw nothing inside the plot area but the axes, which belong above the curves; everything
// above the curves shares one buffer with the bevel, on the top layer, drawn last.
#include "ChartPixelLog.h"

#include <qcustomplot.h>

using TPaintBuffers = QList<QSharedPointer<QCPAbstractPaintBuffer>>;

inline const QString ChartGridLayer = QStringLiteral("chartgrid");
inline const QString ChartGraphsLayer = QStringLiteral("graphs");
inline const QString ChartBevelLayer = QStringLiteral("bevel");

// Adds the grid's, the curves' and the bevel's layers and puts the grid on its own.
void AddChartLayers(QCustomPlot &plot);

// Our buffers in place of the ones QCustomPlot assigned to the layers: the grid's filled with
// the background, the curves' starting from the grid's. Together they cover the whole chart,
// so a paint needs no background fill and copies the curves' buffer instead of blending it.
void ReplacePaintBuffers(TPaintBuffers &buffers, QSize size, double devicePixelRatio,
                         QColor background);

// Draws the part within target (logical pixels) of the buffers of a chart whose plot area is
// plotArea onto the widget. With curvesInPlace, the curves' layer, that layer is drawn straight
// onto the widget over the grid's buffer instead of its own buffer being copied: one copy less;
// with restoreOnly too, the grid only within those rectangles (see ChartCurvesInPlace.h), and
// where drawn logs all the curves' layer draws, the layers above it only within those
// rectangles and drawn's. Whether the layers above the curves were all written directly, and
// so would be drawn the same again over what they drew.
bool ComposePaintBuffers(QCPPainter &painter, const TPaintBuffers &buffers, double devicePixelRatio,
                         const QRect &plotArea, const QRect &target,
                         QCPLayer *curvesInPlace = nullptr,
                         const std::vector<QRect> *restoreOnly = nullptr,
                         const TChartPixelLog *drawn = nullptr);
