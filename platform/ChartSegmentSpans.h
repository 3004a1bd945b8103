#pragma once
// A wide aliased line of short segments, drawn as filled pixel columns. Each segment's pixels
// are the ones Qt's own stroker and rasteriser give it: found once per segment shape (its
// extent in device pixels) by drawing that one segment into a small picture, and kept as one
// run of rows per pixel column. Segment ends lie on a device grid (ChartDeviceGrid.h), so a
// segment covers the same pixels wherever it lies on it. A line then costs about one filled
// rectangle per pixel column, where stroking it costs a polygon per segment.
#include <QColor>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

class TChartSegmentSpans {
public:
    // Segments longer than this along x are left to the caller: they are few, and a picture
    // of each would cost more than stroking it.
    static constexpr int LongestSpanned = 8;

    // Whether a pen can be drawn so: solid, opaque (overlapping runs are filled once each).
    static bool Spannable(const QPen &pen);
    static bool Spannable(QPoint from, QPoint to) {
        return std::abs(to.x() - from.x()) <= LongestSpanned;
    }

    // The pen's width in device pixels, and where the segment ends lie inside a device pixel
    // (0: on its corner, 0.5: on its centre); a new pen forgets the shapes found before.
    void SetPen(const QPen &pen, double deviceWidth, double offset);
    // Fills the pixels of the segments, each between two grid places given in whole device
    // pixels from the grid's origin, in the pen's colour; ratio device pixels to a logical one.
    // The rectangles filled (device pixels) are added to filled where it is given.
    void Draw(QPainter &painter, double ratio, const std::vector<QLine> &segments,
              std::vector<QRect> *filled = nullptr);

private:
    struct TRun {
        int column; // from the segment's start
        int top;    // first row, from the segment's start
        int bottom; // last row
    };
    struct TOpenRun {
        int top = 0;
        int bottom = -1; // none while below top
    };

    const std::vector<TRun> &Shape(int dx, int dy);
    const std::vector<TRun> &FoundShape(int dx, int dy); // through the map
    void ForgetShapes();
    std::vector<TRun> Rasterised(int dx, int dy) const;
    void AddRun(int column, int top, int bottom);
    void CloseRun(int column, const TOpenRun &run);

    QPen pen_;
    double deviceWidth_ = 0.0;
    double offset_ = 0.0;
    std::unordered_map<std::int64_t, std::vector<TRun>> shapes_;
    // The shapes of the short segments a curve is mostly made of, found without hashing:
    // indexed by dx from -NearColumns and dy from -NearRows, null until found. The map's
    // elements stay where they are when it grows.
    static constexpr int NearColumns = 2, NearRows = 127;
    std::vector<const std::vector<TRun> *> nearShapes_ =
        std::vector<const std::vector<TRun> *>((2 * NearColumns + 1) * (2 * NearRows + 1));
    // The open run of each pixel column, from firstColumn_ on; a run that neither overlaps
    // nor touches it closes the open one first.
    std::vector<TOpenRun> open_;
    int firstColumn_ = 0;
    std::vector<QRect> closed_; // in device pixels
};
