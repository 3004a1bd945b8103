/*
 * Remembers the pixels one paint filled and offers them again only for the same target and replot
 * count.
 */
#include "ChartCurvesInPlace.h"

#include <utility>

const std::vector<QRect> *TChartCurvesInPlace::Restorable(const QRect &target,
                                                          std::uint64_t replots) const {
    if (!last_ || last_->target != target || last_->replots != replots)
        return nullptr;
    // Points into last_, so it holds only until the next call of Painted.
    return &last_->filled;
}

void TChartCurvesInPlace::Painted(const QRect &target, std::uint64_t replots, TChartPixelLog log,
                                  bool repeatable) {
    if (!repeatable || log.unlogged) {
        last_.reset();
        return;
    }
    last_ = TLastPaint{target, replots, std::move(log.filled)};
}
