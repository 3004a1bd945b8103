#include "ChartPaintBuffer.h"

#include "VectorState.h"

TChartPaintBuffer::TChartPaintBuffer(const QSize &size, double devicePixelRatio,
                                     QColor background)
    : QCPPaintBufferPixmap(size, devicePixelRatio), background_(background) {}

QCPPainter *TChartPaintBuffer::startPainting() {
    painted_ = true;
    return QCPPaintBufferPixmap::startPainting();
}

void TChartPaintBuffer::draw(QCPPainter *painter) const {
    if (painted_)
        QCPPaintBufferPixmap::draw(painter);
}

void TChartPaintBuffer::clear(const QColor &color) {
    painted_ = false;
    QCPPaintBufferPixmap::clear(background_.isValid() ? background_ : color);
    ClearUpperVectorState(); // Qt's AVX2 fill leaves the upper halves in use; the layer follows
}

void TChartPaintBuffer::DrawAround(QCPPainter *painter, const QRect &hole) const {
    if (!painted_)
        return;
    const QRect whole(QPoint(0, 0), mSize);
    const QRect bands[] = {
        QRect(whole.left(), whole.top(), whole.width(), hole.top() - whole.top()),
        QRect(whole.left(), hole.bottom() + 1, whole.width(), whole.bottom() - hole.bottom()),
        QRect(whole.left(), hole.top(), hole.left() - whole.left(), hole.height()),
        QRect(hole.right() + 1, hole.top(), whole.right() - hole.right(), hole.height())};
    for (const QRect &band : bands) {
        if (band.isEmpty())
            continue;
        const QRectF source(band.topLeft() * mDevicePixelRatio, band.size() * mDevicePixelRatio);
        painter->drawPixmap(QRectF(band), mBuffer, source);
    }
}
