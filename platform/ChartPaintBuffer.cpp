#include "ChartPaintBuffer.h"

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
}
