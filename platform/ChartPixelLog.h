#pragma once
// What the curves' layer drew in a paint: the device rectangles (from the painter's origin) it
// filled, and whether it drew anything else besides.
#include <QRect>

#include <vector>

struct TChartPixelLog {
    std::vector<QRect> filled;
    bool unlogged = false;
};

// A box of text drawn (logical pixels at a pixel ratio of 1), with a margin for any ink beyond
// its edge: a rectangle larger than what was drawn only restores more of the grid.
inline void LogDrawnBox(TChartPixelLog *log, const QRect &box) {
    if (log)
        log->filled.push_back(box.adjusted(-2, -2, 2, 2));
}
