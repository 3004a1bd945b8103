#pragma once
// What the curves' layer drew in a paint: the device rectangles (from the painter's origin) it
// filled, and whether it drew anything else besides.
#include <QRect>

#include <vector>

struct TChartPixelLog {
    std::vector<QRect> filled;
    bool unlogged = false;
};
