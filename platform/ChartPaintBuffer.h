#pragma once
// The chart's paint buffers. One of them may be given the chart's background: it is filled
// with it instead of being cleared to transparent, so that it is an opaque picture covering
// the whole chart, and a paint copies it instead of blending it over a background fill. A
// buffer that no layer has painted into since it was cleared is not drawn at all.
#include <qcustomplot.h>

class TChartPaintBuffer : public QCPPaintBufferPixmap {
public:
    // Without a valid background the buffer is cleared to the colour QCustomPlot asks for.
    TChartPaintBuffer(const QSize &size, double devicePixelRatio, QColor background = {});

    QCPPainter *startPainting() override;
    void draw(QCPPainter *painter) const override;
    void clear(const QColor &color) override;
    // The buffer without the given rectangle (logical pixels), which it leaves transparent:
    // the four bands around it are blended, the rectangle itself not at all.
    void DrawAround(QCPPainter *painter, const QRect &hole) const;

private:
    QColor background_;
    bool painted_ = false;
};
