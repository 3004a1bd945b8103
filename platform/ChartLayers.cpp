#include "ChartLayers.h"

#include "ChartPaintBuffer.h"

#include <cmath>

namespace {

// QCustomPlot gives the first buffer to the layers below the lowest buffered one, and the
// grid's layer is the lowest of all: its buffer is the second, the first stays empty.
constexpr qsizetype GridBufferIndex = 1;
constexpr qsizetype GraphsBufferIndex = 2;

// QCPLayer draws itself with a given painter for QCustomPlot alone.
class TLayerDrawing : public QCPLayer {
public:
    static void Draw(QCPLayer &layer, QCPPainter &painter) {
        (layer.*(&TLayerDrawing::draw))(&painter);
    }
};

TChartPaintBuffer &Buffer(const TPaintBuffers &buffers, qsizetype index) {
    return static_cast<TChartPaintBuffer &>(*buffers[index]);
}

} // namespace

void AddChartLayers(QCustomPlot &plot) {
    plot.addLayer(ChartGraphsLayer, plot.layer(0), QCustomPlot::limBelow);
    plot.layer(ChartGraphsLayer)->setMode(QCPLayer::lmBuffered);
    plot.addLayer(ChartGridLayer, plot.layer(ChartGraphsLayer), QCustomPlot::limBelow);
    plot.layer(ChartGridLayer)->setMode(QCPLayer::lmBuffered);
    plot.xAxis->grid()->setLayer(ChartGridLayer);
    plot.yAxis->grid()->setLayer(ChartGridLayer);
    plot.layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical); // holds nothing of ours
    plot.addLayer(ChartBevelLayer, plot.layer(plot.layerCount() - 1), QCustomPlot::limAbove);
}

void ReplacePaintBuffers(TPaintBuffers &buffers, QSize size, double devicePixelRatio,
                         QColor background) {
    for (qsizetype i = 0; i < buffers.size(); ++i) {
        if (i == GraphsBufferIndex)
            buffers[i].reset(
                new TChartPaintBuffer(size, devicePixelRatio, Buffer(buffers, GridBufferIndex)));
        else
            buffers[i].reset(new TChartPaintBuffer(size, devicePixelRatio,
                                                   i == GridBufferIndex ? background : QColor()));
    }
}

// The grid's buffer is in the curves' one. The layers above the curves draw nothing inside
// the plot area but its border (the ticks point outwards), so there their buffer is not
// blended at all. At a fractional pixel ratio the plot area's edges fall inside device
// pixels, and the whole buffer is blended.
bool ComposePaintBuffers(QCPPainter &painter, const TPaintBuffers &buffers, double devicePixelRatio,
                         const QRect &plotArea, const QRect &target, QCPLayer *curvesInPlace,
                         const std::vector<QRect> *restoreOnly, const TChartPixelLog *drawn) {
    const QRect inside = plotArea.adjusted(2, 2, -2, -2);
    const bool wholeRatio = devicePixelRatio == std::floor(devicePixelRatio);
    // Where only the restored and the logged pixels changed, the layers above are drawn again
    // there alone: everywhere else the backing store still holds what they drew last time.
    std::vector<QRect> changed;
    bool changedKnown = false;
    bool direct = true;
    for (qsizetype i = 0; i < buffers.size(); ++i) {
        const TChartPaintBuffer &buffer = Buffer(buffers, i);
        if (i < GridBufferIndex && curvesInPlace)
            continue; // under the grid's opaque buffer
        if (i == GridBufferIndex && curvesInPlace)
            buffer.DrawOpaquePart(&painter, target, restoreOnly);
        else if (i == GraphsBufferIndex && curvesInPlace) {
            TLayerDrawing::Draw(*curvesInPlace, painter);
            if (restoreOnly && drawn && !drawn->unlogged) {
                changed = *restoreOnly;
                changed.insert(changed.end(), drawn->filled.begin(), drawn->filled.end());
                changedKnown = true;
            }
        } else if (i == GridBufferIndex)
            continue;
        else if (i > GraphsBufferIndex && wholeRatio && !inside.isEmpty())
            direct =
                buffer.DrawAround(&painter, inside, target, changedKnown ? &changed : nullptr) &&
                direct;
        else {
            buffer.DrawPart(&painter, target);
            direct = false;
        }
    }
    return direct;
}
