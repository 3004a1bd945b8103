#pragma once
// Where the chart's aliased line puts its segment ends on a screen with more device pixels
// than logical ones: the line is a whole number of device pixels wide, the nearest to its
// pen's width, and its ends lie on device pixel corners for an even width, on pixel centres
// for an odd one. Each half of the line then covers whole pixels, so both edges of a stroke
// run without steps of their own (ends on corners under an odd width, as 2 px at a ratio of
// 1.5, leave rows a pixel narrower here and there). At a ratio of 1 QCustomPlot's own
// rounding to whole pixels holds.
#include <algorithm>
#include <cmath>

struct TDeviceGrid {
    double ratio = 1.0;       // device pixels per logical pixel
    double offset = 0.0;      // of the ends from the pixel corners, in device pixels: 0 or 0.5
    double deviceWidth = 1.0; // of the line
};

inline TDeviceGrid DeviceGridFor(double penWidth, double ratio) {
    if (ratio <= 1.0)
        return {ratio, 0.0, penWidth * ratio};
    const double width = std::max(1.0, std::round(penWidth * ratio));
    return {ratio, std::fmod(width, 2.0) == 1.0 ? 0.5 : 0.0, width};
}

// A logical coordinate on the grid's nearest place, in device pixels, halves rounded up as
// QCustomPlot rounds them.
inline double DeviceGridPlace(double logical, const TDeviceGrid &grid) {
    return std::floor(logical * grid.ratio - grid.offset + 0.5) + grid.offset;
}
