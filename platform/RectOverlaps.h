#pragma once
// The overlaps of many small rectangles with one area, computed inline: a paint intersects
// each of a curve's pixel columns with a handful of areas, thousands of times.
#include <QRect>

#include <algorithm>
#include <vector>

inline QRect RectOverlap(const QRect &a, const QRect &b) {
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

// Appends to out each non-empty overlap of one of rects with area.
inline void AppendOverlaps(const std::vector<QRect> &rects, const QRect &area,
                           std::vector<QRect> &out) {
    for (const QRect &rect : rects)
        if (const QRect overlap = RectOverlap(rect, area); !overlap.isEmpty())
            out.push_back(overlap);
}
