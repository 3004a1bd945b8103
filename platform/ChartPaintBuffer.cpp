#include "ChartPaintBuffer.h"

#include "ChartDevicePixels.h"
#include "RectOverlaps.h"
#include "VectorState.h"

#include <algorithm>
#include <iterator>

TChartPaintBuffer::TChartPaintBuffer(const QSize &size, double devicePixelRatio, QColor background)
    : QCPPaintBufferPixmap(size, devicePixelRatio), background_(background) {}

TChartPaintBuffer::TChartPaintBuffer(const QSize &size, double devicePixelRatio,
                                     const TChartPaintBuffer &backdrop)
    : QCPPaintBufferPixmap(size, devicePixelRatio), backdrop_(&backdrop) {}

// The backdrop is copied only now: at a whole replot every buffer is cleared before the
// backdrop's own layer draws into it.
QCPPainter *TChartPaintBuffer::startPainting() {
    if (backdropPending_) {
        backdropPending_ = false;
        QPainter copy(&mBuffer);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        if (backdrop_->mBuffer.size() == mBuffer.size() && backdrop_->painted_)
            copy.drawPixmap(0, 0, backdrop_->mBuffer);
        else
            copy.fillRect(QRect(QPoint(0, 0), mSize), backdrop_->background_);
        copy.end();
        ClearUpperVectorState(); // Qt's AVX2 copy leaves the upper halves in use
    }
    painted_ = true;
    strips_.reset();
    return QCPPaintBufferPixmap::startPainting();
}

void TChartPaintBuffer::draw(QCPPainter *painter) const {
    if (painted_)
        QCPPaintBufferPixmap::draw(painter);
}

void TChartPaintBuffer::clear(const QColor &color) {
    painted_ = false;
    strips_.reset();
    if (backdrop_) {
        backdropPending_ = true;
        return;
    }
    QCPPaintBufferPixmap::clear(background_.isValid() ? background_ : color);
    ClearUpperVectorState(); // Qt's AVX2 fill leaves the upper halves in use; the layer follows
}

void TChartPaintBuffer::DrawBand(QCPPainter *painter, const QRect &band) const {
    if (band.isEmpty())
        return;
    const QRectF source(band.topLeft() * mDevicePixelRatio, band.size() * mDevicePixelRatio);
    painter->drawPixmap(QRectF(band), mBuffer, source);
}

void TChartPaintBuffer::DrawPart(QCPPainter *painter, const QRect &target) const {
    if (painted_)
        DrawBand(painter, target.intersected(QRect(QPoint(0, 0), mSize)));
}

const std::optional<TBackdropStrips> &TChartPaintBuffer::Strips() const {
    if (!strips_)
        strips_ = FindBackdropStrips(mBuffer.toImage(), background_.rgba());
    return *strips_;
}

void TChartPaintBuffer::DrawOpaquePart(QCPPainter *painter, const QRect &target,
                                       const std::vector<QRect> *only) const {
    if (!painted_)
        return;
    const QRect part = target & QRect(QPoint(0, 0), mSize);
    if (mDevicePixelRatio != 1.0 || !background_.isValid() || !Strips()) {
        DrawBand(painter, part);
        return;
    }
    const QColor background = QColor::fromRgba(Strips()->background);
    const std::optional<TDevicePixels> pixels = TDevicePixels::Of(*painter);
    std::vector<QRect> areas{part};
    if (only && pixels) {
        // Filled, not copied: reading the picture where a curve's columns lay costs a cache
        // miss a row, as many as writing them.
        areas.clear();
        AppendOverlaps(*only, part, areas);
        pixels->Fill(areas, background);
    } else {
        painter->fillRect(part, background);
        ClearUpperVectorState(); // Qt's AVX2 fill leaves the upper halves in use
    }
    std::vector<QRect> strips;
    for (const QRect &strip : Strips()->strips)
        AppendOverlaps(areas, strip, strips);
    const QImage picture = mBuffer.toImage(); // shares the pixmap's pixels while it lives
    if (pixels) {
        pixels->Copy(picture, strips);
        return;
    }
    for (const QRect &strip : strips)
        painter->drawImage(strip, picture, strip);
}

bool TChartPaintBuffer::DrawAround(QCPPainter *painter, const QRect &hole, const QRect &target,
                                   const std::vector<QRect> *only) const {
    if (!painted_)
        return true;
    const QRect whole(QPoint(0, 0), mSize);
    const QRect bands[] = {
        QRect(whole.left(), whole.top(), whole.width(), hole.top() - whole.top()),
        QRect(whole.left(), hole.bottom() + 1, whole.width(), whole.bottom() - hole.bottom()),
        QRect(whole.left(), hole.top(), hole.left() - whole.left(), hole.height()),
        QRect(hole.right() + 1, hole.top(), whole.right() - hole.right(), hole.height())};
    // Around the plot area the axes draw aliased lines: opaque pixels on transparent ones,
    // which can be written directly.
    const std::optional<TDevicePixels> pixels =
        mDevicePixelRatio == 1.0 ? TDevicePixels::Of(*painter) : std::nullopt;
    const QImage picture = pixels ? mBuffer.toImage() : QImage();
    // Most of the changed rectangles (a curve's columns) lie in the hole.
    std::vector<QRect> outside;
    if (only && pixels)
        std::copy_if(only->begin(), only->end(), std::back_inserter(outside),
                     [&hole](const QRect &rect) { return !hole.contains(rect); });
    std::vector<QRect> parts;
    for (const QRect &band : bands) {
        const QRect part = band.intersected(target);
        if (only && pixels)
            AppendOverlaps(outside, part, parts);
        else if (!part.isEmpty())
            parts.push_back(part);
    }
    bool direct = true;
    for (const QRect &part : parts) {
        if (pixels && pixels->CopyOpaque(picture, part))
            continue;
        DrawBand(painter, part);
        direct = false;
    }
    return direct;
}
