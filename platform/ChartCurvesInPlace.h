#pragma once
// A step that redraws the curves alone paints the same part of the chart each time, and the
// window's backing store keeps what the last paint drew. Where that paint drew nothing but the
// logged pixel columns of its curves (ChartPixelLog.h) over the grid, the next paint of the
// same part needs to restore only those pixels from the grid, not the whole part.
#include "ChartPixelLog.h"

#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

class TChartCurvesInPlace {
public:
    // The pixels a paint of the target may restore alone, after the given count of whole
    // replots; none where the whole target must be restored.
    const std::vector<QRect> *Restorable(const QRect &target, std::uint64_t replots) const;
    // After a paint of the target: what the curves' layer drew, and whether the paint is one the
    // next can follow by restoring those pixels alone (it drew nothing else, and its other
    // layers' part would be drawn the same again).
    void Painted(const QRect &target, std::uint64_t replots, TChartPixelLog log, bool repeatable);

private:
    struct TLastPaint {
        QRect target;
        std::uint64_t replots;
        std::vector<QRect> filled;
    };
    std::optional<TLastPaint> last_;
};
