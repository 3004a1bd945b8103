#include "ChartLayers.h"

#include "ChartPaintBuffer.h"

#include <cmath>

namespace {

// QCustomPlot gives the first buffer to the layers below the lowest buffered one, and the
// graphs layer is the lowest of all: its buffer is the second, the first stays empty.
constexpr qsizetype GraphsBufferIndex = 1;

} // namespace

void AddChartLayers(QCustomPlot &plot) {
    plot.addLayer(ChartGraphsLayer, plot.layer(0), QCustomPlot::limBelow);
    plot.layer(ChartGraphsLayer)->setMode(QCPLayer::lmBuffered);
    plot.xAxis->grid()->setLayer(ChartGraphsLayer);
    plot.yAxis->grid()->setLayer(ChartGraphsLayer);
    plot.layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical); // holds nothing of ours
    plot.addLayer(ChartBevelLayer, plot.layer(plot.layerCount() - 1), QCustomPlot::limAbove);
}

void ReplacePaintBuffers(TPaintBuffers &buffers, QSize size, double devicePixelRatio,
                         QColor background) {
    for (qsizetype i = 0; i < buffers.size(); ++i) {
        const QColor fill = i == GraphsBufferIndex ? background : QColor();
        buffers[i].reset(new TChartPaintBuffer(size, devicePixelRatio, fill));
    }
}

// The layers above the graphs draw nothing inside the plot area but its border (the ticks
// point outwards), so there their buffer is not blended at all. At a fractional pixel ratio
// the plot area's edges fall inside device pixels, and the whole buffer is blended.
void ComposePaintBuffers(QCPPainter &painter, const TPaintBuffers &buffers, double devicePixelRatio,
                         const QRect &plotArea) {
    const QRect inside = plotArea.adjusted(2, 2, -2, -2);
    const bool wholeRatio = devicePixelRatio == std::floor(devicePixelRatio);
    for (qsizetype i = 0; i < buffers.size(); ++i) {
        const auto *buffer = static_cast<const TChartPaintBuffer *>(buffers[i].data());
        if (i > GraphsBufferIndex && wholeRatio && !inside.isEmpty())
            buffer->DrawAround(&painter, inside);
        else
            buffer->draw(&painter);
    }
}
