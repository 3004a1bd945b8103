#include "LabelThinning.h"

#include <algorithm>

namespace {

// With the places sorted, a label clear of the last drawn one is clear of all earlier ones:
// whatever overlaps an earlier label reaches over the last one too.
// Two drawn labels keep a gap of the wider one's width between them, so that neighbours never
// touch and read as separate numbers.
bool FarEnough(const TLabelPlace &last, const TLabelPlace &next, double minimumSpacingPx) {
    const double gap = std::max(last.widthPx, next.widthPx);
    const double needed = std::max(minimumSpacingPx, (last.widthPx + next.widthPx) / 2.0 + gap);
    return next.centrePx - last.centrePx >= needed;
}

} // namespace

std::vector<std::size_t> LabelsToDraw(const std::vector<TLabelPlace> &places,
                                      double minimumSpacingPx) {
    std::vector<std::size_t> drawn;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (drawn.empty() || FarEnough(places[drawn.back()], places[i], minimumSpacingPx))
            drawn.push_back(i);
    }
    return drawn;
}
