/*
 * Records what the axes would draw as plain values and compares two such records by the pixels
 * they round to. CurrentAxesPicture reads the layout and has each axis' ticks generated and
 * converted to pixels. DrawSamePixels compares the geometry and texts exactly, and leaves the tick
 * positions to SamePixelPosition.
 */
#include "ChartAxesPicture.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace {

QVector<double> PixelPositions(const QCPAxis &axis, const QVector<double> &values) {
    QVector<double> positions;
    positions.reserve(values.size());
    for (const double value : values)
        positions.append(axis.coordToPixel(value));
    return positions;
}

TChartAxisPicture AxisPicture(QCPAxis &axis) {
    QVector<double> ticks, subTicks;
    QVector<QString> labels;
    // Only the first letter of the number format is the format character; QCustomPlot's further
    // letters are flags for how powers are drawn.
    axis.ticker()->generate(axis.range(), axis.parentPlot()->locale(), axis.numberFormat()[0],
                            axis.numberPrecision(), ticks, &subTicks, &labels);
    return {axis.label(), labels, PixelPositions(axis, ticks), PixelPositions(axis, subTicks)};
}

// floor(v + 0.5): a half rounds up, as QCustomPlot and Qt's raster engine round.
double RoundHalfUp(double v) {
    return std::floor(v + 0.5);
}

bool SamePositions(const QVector<double> &a, const QVector<double> &b, double ratio) {
    // The sizes are compared first because std::equal reads as many elements of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [ratio](double p, double q) { return SamePixelPosition(p, q, ratio); });
}

bool SameAxis(const TChartAxisPicture &a, const TChartAxisPicture &b, double ratio) {
    return a.title == b.title && a.labels == b.labels && SamePositions(a.ticks, b.ticks, ratio) &&
           SamePositions(a.subTicks, b.subTicks, ratio);
}

} // namespace

TChartAxesPicture CurrentAxesPicture(QCustomPlot &plot) {
    return {plot.viewport(), plot.axisRect()->rect(), plot.bufferDevicePixelRatio(),
            AxisPicture(*plot.xAxis), AxisPicture(*plot.yAxis)};
}

bool SamePixelPosition(double a, double b, double pixelRatio) {
    if (a == b)
        return true;
    if (RoundHalfUp(a) != RoundHalfUp(b))
        return false;
    // The label offsets are whole or half logical pixels; at a fractional ratio their device
    // fractions repeat after at most eight halves for the ratios desktops use (quarters).
    for (int halves = 0; halves < 8; ++halves) {
        const double offset = pixelRatio * halves * 0.5;
        // At ratio 1.5, positions 10.0 and 10.4 share logical pixel 10 but give 15.0 and 15.6,
        // device pixels 15 and 16, so they differ.
        if (RoundHalfUp(a * pixelRatio + offset) != RoundHalfUp(b * pixelRatio + offset))
            return false;
    }
    return true;
}

bool DrawSamePixels(const TChartAxesPicture &a, const TChartAxesPicture &b) {
    // The ratios are equal once the axes are compared, so a's serves for both.
    return a.viewport == b.viewport && a.plotArea == b.plotArea && a.pixelRatio == b.pixelRatio &&
           SameAxis(a.x, b.x, a.pixelRatio) && SameAxis(a.y, b.y, a.pixelRatio);
}
