#pragma once
// The chart's layers and their paint buffers. The curves' layer, with a buffer of its own,
// holds the grid, the marks and the strips below the curves; it lies below all other layers,
// which draw nothing inside the plot area but the axes, which belong above the curves.
// Everything above the curves shares one buffer with the bevel, on the top layer, drawn last.
#include <qcustomplot.h>

using TPaintBuffers = QList<QSharedPointer<QCPAbstractPaintBuffer>>;

inline const QString ChartGraphsLayer = QStringLiteral("graphs");
inline const QString ChartBevelLayer = QStringLiteral("bevel");

// Adds the curves' and the bevel's layers and puts the grid on the curves' one.
void AddChartLayers(QCustomPlot &plot);

// Our buffers in place of the ones QCustomPlot assigned to the layers, the curves' one filled
// with the background: it covers the whole chart, so a paint needs no background fill and
// copies it instead of blending it.
void ReplacePaintBuffers(TPaintBuffers &buffers, QSize size, double devicePixelRatio,
                         QColor background);

// Draws the buffers of a chart whose plot area is plotArea onto the widget.
void ComposePaintBuffers(QCPPainter &painter, const TPaintBuffers &buffers, double devicePixelRatio,
                         const QRect &plotArea);
