/*
 * Of runs a chain of checks, any of which ends the attempt with nullopt, and then keeps a raw
 * pointer to the image's first row, a whole-pixel shift and a clip rectangle within the image. The
 * drawing methods share these: they move each rectangle by the shift, cut it to the clip and write
 * 32-bit pixels row by row. The object owns no pixels and knows the painter's transform, clip and
 * mode only as they were in Of, so it must be used while the image lives and before that state
 * changes.
 */
#include "ChartDevicePixels.h"

#include "RectOverlaps.h"

#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// An opaque colour has the same 32-bit value in all three formats, so one plain store serves each
// of them.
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
    // The devType test above is what makes this downcast from the paint device valid.
    QImage *image = static_cast<QImage *>(engine->paintDevice());
    return ThirtyTwoBitRgb(*image) ? image : nullptr;
}

std::optional<QPoint> WholePixelShift(const QTransform &toDevice) {
    // Types up to TxTranslate are the identity and a pure move. A move by 3.0 passes, one by 3.5
    // does not, as it would put edges inside pixels.
    if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::floor(toDevice.dx()) ||
        toDevice.dy() != std::floor(toDevice.dy()))
        return std::nullopt;
    return QPoint(int(toDevice.dx()), int(toDevice.dy()));
}

bool PlainPainting(const QPainter &painter) {
    const QPainter::CompositionMode mode = painter.compositionMode();
    // At full opacity both modes replace the destination with an opaque source pixel, just as a
    // plain store does.
    return painter.opacity() == 1.0 && (mode == QPainter::CompositionMode_SourceOver ||
                                        mode == QPainter::CompositionMode_Source);
}

// The device pixels the painter may change: the engine's system clip (a widget's paint event
// region) and the painter's own clip, each one rectangle.
std::optional<QRect> DeviceClip(QPainter &painter, const QImage &image, QPoint shift) {
    QRect clip = image.rect();
    const QRegion system = painter.paintEngine()->systemClip();
    if (system.rectCount() > 1)
        return std::nullopt;
    // An empty system clip means that none is set, so intersecting with it would wrongly leave
    // nothing to paint.
    if (!system.isEmpty())
        clip &= system.boundingRect();
    if (painter.hasClipping()) {
        const QRegion own = painter.clipRegion();
        if (own.rectCount() > 1)
            return std::nullopt;
        // The painter's clip is in logical coordinates and has to move into the image's: with a
        // shift of 10, a clip from x = 5 starts at 15. Here an empty region does count, and leaves
        // no pixels.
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
TDevicePixels::TDevicePixels(QImage &image, QPoint shift, QRect clip)
    : pixels_(reinterpret_cast<quint32 *>(const_cast<uchar *>(image.constBits()))),
      stride_(image.bytesPerLine() / qsizetype(sizeof(quint32))), shift_(shift), clip_(clip) {}

void TDevicePixels::Fill(const std::vector<QRect> &rects, const QColor &colour) const {
    // The pixel QPainter writes for an opaque colour: from its 16-bit components, as Qt's fill.
    const quint32 pixel = colour.rgba64().toArgb32();
    for (const QRect &rect : rects) {
        const QRect target = RectOverlap(rect.translated(shift_), clip_);
        if (target.isEmpty())
            continue;
        quint32 *row = Row(target.top()) + target.left();
        for (int y = 0; y < target.height(); ++y, row += stride_)
            std::fill_n(row, target.width(), pixel);
    }
}

// Pixel by pixel: most strips are a pixel wide or a row long.
void TDevicePixels::Copy(const QImage &opaque, const std::vector<QRect> &rects) const {
    const qsizetype sourceStride = opaque.bytesPerLine() / qsizetype(sizeof(quint32));
    for (const QRect &rect : rects) {
        // Cut to the source in its own coordinates first, then shifted and cut to the clip, so
        // that reads stay inside the source and writes inside the image.
        const QRect target =
            RectOverlap(RectOverlap(rect, opaque.rect()).translated(shift_), clip_);
        if (target.isEmpty())
            continue;
        // Taking the shift off again finds the source pixel even where the clip cut off the left
        // or top: with a shift of 10 and a clip from x = 12, a rectangle from 0 is read from
        // source x = 2.
        const QPoint from = target.topLeft() - shift_;
        quint32 *row = Row(target.top()) + target.left();
        const quint32 *sourceRow =
            reinterpret_cast<const quint32 *>(opaque.constScanLine(from.y())) + from.x();
        for (int y = 0; y < target.height(); ++y, row += stride_, sourceRow += sourceStride)
            std::copy_n(sourceRow, target.width(), row);
    }
}

// Works in two passes, since a pixel that needs blending may turn up last: the first pass only
// reads, so the caller can still draw the whole rectangle another way after false. A target
// without pixels counts as drawn.
bool TDevicePixels::CopyOpaque(const QImage &premultiplied, const QRect &rect) const {
    if (premultiplied.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QRect target =
        RectOverlap(RectOverlap(rect, premultiplied.rect()).translated(shift_), clip_);
    const QPoint from = target.topLeft() - shift_;
    const auto sourceRow = [&](int y) {
        return reinterpret_cast<const quint32 *>(premultiplied.constScanLine(from.y() + y)) +
               from.x();
    };
    // Only pixels left after clipping are tested; a half-transparent one outside the clip does not
    // prevent the copy.
    for (int y = 0; y < target.height(); ++y) {
        const quint32 *source = sourceRow(y);
        for (int x = 0; x < target.width(); ++x)
            if (const quint32 alpha = qAlpha(source[x]); alpha != 0 && alpha != 255)
                return false;
    }
    for (int y = 0; y < target.height(); ++y) {
        const quint32 *source = sourceRow(y);
        quint32 *row = Row(target.top() + y) + target.left();
        for (int x = 0; x < target.width(); ++x)
            if (qAlpha(source[x]) == 255)
                row[x] = source[x];
    }
    return true;
}
