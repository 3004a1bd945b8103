#pragma once
// The chart's paint buffers. One of them may be given the chart's background: it is filled
// with it instead of being cleared to transparent, so that it is an opaque picture covering
// the whole chart. Another may start from that picture (its backdrop) instead: cleared, it
// takes a copy of the backdrop's pixels before a layer paints into it, so the backdrop's
// layer (the grid) is drawn once and the copy is opaque too; a paint copies it instead of
// blending it over a background fill. A buffer that no layer has painted into since it was
// cleared is not drawn at all.
#include "ChartBackdropStrips.h"

#include <qcustomplot.h>

#include <optional>

class TChartPaintBuffer : public QCPPaintBufferPixmap {
public:
    // Without a valid background the buffer is cleared to the colour QCustomPlot asks for.
    TChartPaintBuffer(const QSize &size, double devicePixelRatio, QColor background = {});
    // A buffer that starts from the backdrop's pixels, which must outlive it.
    TChartPaintBuffer(const QSize &size, double devicePixelRatio,
                      const TChartPaintBuffer &backdrop);

    QCPPainter *startPainting() override;
    void draw(QCPPainter *painter) const override;
    void clear(const QColor &color) override;
    // The buffer's part within the target (logical pixels).
    void DrawPart(QCPPainter *painter, const QRect &target) const;
    // The same for a buffer with a background: at a pixel ratio of 1 painted as its background
    // colour and the strips that hold its other pixels (ChartBackdropStrips.h), which is faster
    // than copying all of it; otherwise as DrawPart. With only, where the painter lets its pixels
    // be written directly, just the target's part within those rectangles (device pixels).
    void DrawOpaquePart(QCPPainter *painter, const QRect &target,
                        const std::vector<QRect> *only = nullptr) const;
    // The buffer's part within the target without the given rectangle (logical pixels), which
    // it leaves transparent: the bands around it are blended, the rectangle itself not at all.
    // With only, where the painter lets its pixels be written directly, just the bands' part
    // within those rectangles (device pixels). Whether every pixel drawn was opaque or
    // transparent, and so written directly.
    bool DrawAround(QCPPainter *painter, const QRect &hole, const QRect &target,
                    const std::vector<QRect> *only = nullptr) const;

private:
    void DrawBand(QCPPainter *painter, const QRect &band) const;
    const std::optional<TBackdropStrips> &Strips() const;

    QColor background_;
    const TChartPaintBuffer *backdrop_ = nullptr;
    bool painted_ = false;
    bool backdropPending_ = false; // cleared, the backdrop not yet copied
    // Found at the first paint after the buffer was painted into.
    mutable std::optional<std::optional<TBackdropStrips>> strips_;
};
