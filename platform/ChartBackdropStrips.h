#pragma once
// An opaque picture of one colour with a few lines on it (the chart's background and grid) as
// that colour and the strips that hold everything else: whole rows of pixels where lines run
// across, whole columns for the other pixels. Painting the colour and then copying the strips
// gives the picture pixel for pixel while reading a small part of it: a curves-only step
// restores the plot area from it at every paint.
#include <QImage>
#include <QRect>
#include <QRgb>

#include <optional>
#include <vector>

struct TBackdropStrips {
    QRgb background;
    std::vector<QRect> strips; // in the picture's pixels
};

// None for a picture that is not 32-bit RGB, or whose other pixels would take more than
// mostStrips strips.
std::optional<TBackdropStrips> FindBackdropStrips(const QImage &picture, QRgb background,
                                                  std::size_t mostStrips = 64);
