#pragma once
// Opaque rectangles of one colour filled straight into the picture a painter paints on, where
// that gives exactly QPainter::fillRect's pixels and skips its work per call (a curve's pixel
// columns are hundreds of small rectangles): a raster engine on a 32-bit RGB image, a device
// transform that moves by whole pixels only, one clipping rectangle at most. Anywhere else (a
// scaled painter, a printer, an SVG file, a clip of several rectangles) it fills nothing and
// says so, and the caller fills through QPainter.
#include <QColor>
#include <QPainter>
#include <QRect>

#include <vector>

// rects in device pixels from the painter's origin.
bool FillDevicePixels(QPainter &painter, const std::vector<QRect> &rects, const QColor &colour);
