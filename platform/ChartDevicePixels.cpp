#include "ChartDevicePixels.h"

#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool ThirtyTwoBitRgb(const QImage &image) {
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

QImage *RasterImageOf(QPainter &painter) {
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    QImage *image = static_cast<QImage *>(engine->paintDevice());
    return ThirtyTwoBitRgb(*image) ? image : nullptr;
}

std::optional<QPoint> WholePixelShift(const QTransform &toDevice) {
    if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::floor(toDevice.dx()) ||
        toDevice.dy() != std::floor(toDevice.dy()))
        return std::nullopt;
    return QPoint(int(toDevice.dx()), int(toDevice.dy()));
}

bool PlainPainting(const QPainter &painter) {
    const QPainter::CompositionMode mode = painter.compositionMode();
    return painter.opacity() == 1.0 &&
           (mode == QPainter::CompositionMode_SourceOver || mode == QPainter::CompositionMode_Source);
}

// The device pixels the painter may change: the engine's system clip (a widget's paint event
// region) and the painter's own clip, each one rectangle.
std::optional<QRect> DeviceClip(QPainter &painter, const QImage &image, QPoint shift) {
    QRect clip = image.rect();
    const QRegion system = painter.paintEngine()->systemClip();
    if (system.rectCount() > 1)
        return std::nullopt;
    if (!system.isEmpty())
        clip &= system.boundingRect();
    if (painter.hasClipping()) {
        const QRegion own = painter.clipRegion();
        if (own.rectCount() > 1)
            return std::nullopt;
        clip &= own.boundingRect().translated(shift);
    }
    return clip;
}

} // namespace

std::optional<TDevicePixels> TDevicePixels::Of(QPainter &painter) {
    QImage *image = RasterImageOf(painter);
    if (!image || !PlainPainting(painter))
        return std::nullopt;
    const std::optional<QPoint> shift = WholePixelShift(painter.deviceTransform());
    if (!shift)
        return std::nullopt;
    const std::optional<QRect> clip = DeviceClip(painter, *image, *shift);
    if (!clip)
        return std::nullopt;
    return TDevicePixels(*image, *shift, *clip);
}

// Not bits(): that would detach the image the engine paints on.
quint32 *TDevicePixels::Row(int y) const {
    return reinterpret_cast<quint32 *>(const_cast<uchar *>(image_->constBits()) +
                                       y * image_->bytesPerLine());
}

void TDevicePixels::Fill(const std::vector<QRect> &rects, const QColor &colour) const {
    // The pixel QPainter writes for an opaque colour: from its 16-bit components, as Qt's fill.
    const quint32 pixel = colour.rgba64().toArgb32();
    for (const QRect &rect : rects) {
        const QRect target = rect.translated(shift_) & clip_;
        for (int y = target.top(); y <= target.bottom(); ++y)
            std::fill_n(Row(y) + target.left(), target.width(), pixel);
    }
}

void TDevicePixels::Copy(const QImage &opaque, const std::vector<QRect> &rects) const {
    for (const QRect &rect : rects) {
        const QRect source = rect & opaque.rect();
        const QRect target = source.translated(shift_) & clip_;
        const QPoint from = target.topLeft() - shift_;
        for (int y = 0; y < target.height(); ++y)
            std::memcpy(Row(target.top() + y) + target.left(),
                        reinterpret_cast<const quint32 *>(opaque.constScanLine(from.y() + y)) +
                            from.x(),
                        std::size_t(target.width()) * sizeof(quint32));
    }
}
