/*
 * Writes opaque rectangles straight into a raster image's memory. FillDevicePixels takes the
 * image, the fill mode, the shift and the clip from the helpers in turn, and the clip needs the
 * image and shift found before it. Each refusal comes before the first pixel is written, so false
 * means the picture is untouched and the caller can draw all the rectangles itself.
 */
#include "ChartPixelFill.h"

#include <QImage>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QImage *RasterImageOf(QPainter &painter) {
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    QImage *image = static_cast<QImage *>(engine->paintDevice());
    // An opaque colour has the same 32-bit word in these three formats, so one value serves them
    // all.
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
    }
}

// A shift of 12.0 passes and 12.5 is refused, since a fractional edge would need QPainter's
// rounding.
std::optional<QPoint> WholePixelShift(const QTransform &toDevice) {
    if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::floor(toDevice.dx()) ||
        toDevice.dy() != std::floor(toDevice.dy()))
        return std::nullopt;
    return QPoint(int(toDevice.dx()), int(toDevice.dy()));
}

// At full opacity an opaque colour replaces the pixel in both modes, so a plain store gives the
// same result.
bool PlainFill(const QPainter &painter) {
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
    // An empty system region counts as no clip, not as nothing to paint.
    if (!system.isEmpty())
        clip &= system.boundingRect();
    if (painter.hasClipping()) {
        const QRegion own = painter.clipRegion();
        if (own.rectCount() > 1)
            return std::nullopt;
        // The painter's own clip is in its logical coordinates and must be shifted; the system
        // clip already is in device pixels.
        clip &= own.boundingRect().translated(shift);
    }
    return clip;
}

} // namespace

bool FillDevicePixels(QPainter &painter, const std::vector<QRect> &rects, const QColor &colour) {
    QImage *image = RasterImageOf(painter);
    if (!image || colour.alpha() != 255 || !PlainFill(painter))
        return false;
    const std::optional<QPoint> shift = WholePixelShift(painter.deviceTransform());
    if (!shift)
        return false;
    const std::optional<QRect> clip = DeviceClip(painter, *image, *shift);
    if (!clip)
        return false;
    // The pixel QPainter writes for an opaque colour, from its 16-bit components as Qt's fill.
    const quint32 pixel = colour.rgba64().toArgb32();
    // Not bits(): that would detach an image the engine paints on.
    uchar *bits = const_cast<uchar *>(image->constBits());
    const qsizetype rowBytes = image->bytesPerLine();
    for (const QRect &rect : rects) {
        const QRect target = rect.translated(*shift) & *clip;
        // A rectangle outside the clip becomes the null QRect, whose bottom of -1 lies above its
        // top of 0, so no row is touched.
        for (int y = target.top(); y <= target.bottom(); ++y) {
            quint32 *row = reinterpret_cast<quint32 *>(bits + y * rowBytes);
            std::fill_n(row + target.left(), target.width(), pixel);
        }
    }
    return true;
}
