#pragma once
// Pixels written straight into the picture a painter paints on, where that gives exactly the
// pixels QPainter would and skips its work per call (a curve's pixel columns are hundreds of
// small rectangles): a raster engine on a 32-bit RGB image, a device transform that moves by
// whole pixels only, one clipping rectangle at most, plain source-over painting. Anywhere else
// (a scaled painter, a printer, an SVG file, a clip of several rectangles) there are none, and
// the caller paints through QPainter.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

class TDevicePixels {
public:
    static std::optional<TDevicePixels> Of(QPainter &painter);

    // Rectangles in device pixels from the painter's origin, in an opaque colour (as fillRect).
    void Fill(const std::vector<QRect> &rects, const QColor &colour) const;
    // The same rectangles of an opaque 32-bit RGB picture (as drawImage at the origin).
    void Copy(const QImage &opaque, const std::vector<QRect> &rects) const;
    // A rectangle of a premultiplied picture whose pixels there are each opaque or transparent
    // (as drawImage at the origin: the opaque ones replace the device's, the others leave them);
    // false, and nothing drawn, where one is neither.
    bool CopyOpaque(const QImage &premultiplied, const QRect &rect) const;

private:
    TDevicePixels(QImage &image, QPoint shift, QRect clip);
    quint32 *Row(int y) const { return pixels_ + y * stride_; }

    quint32 *pixels_;  // the image's first row
    qsizetype stride_; // pixels from one row to the next
    QPoint shift_;     // from the painter's origin to the image's
    QRect clip_;       // in the image
};
