/*
 * Turns a key into new axis ranges in two steps without keeping any state: ChartKeyAction picks
 * the action, RangesAfterKey applies it to the ranges passed in. Zooms and pans are proportional
 * to the visible range, so a key has the same relative effect at any zoom level. Restore yields no
 * ranges here, so the caller has to handle it.
 */
#include "ChartKeys.h"

namespace {

constexpr double ZoomFactor = 1.5; // + shows the middle two thirds of each range
constexpr double PanShare = 0.1;

TChartRange Scaled(const TChartRange &range, double factor) {
    // Halving each bound before adding keeps the sum of two huge bounds from overflowing. Zooming
    // 0..30 in gives middle 15 and half 10, so 5..25.
    const double middle = range.lower / 2 + range.upper / 2;
    const double half = (range.upper - range.lower) / 2 * factor;
    return {middle - half, middle + half};
}

TChartRange Shifted(const TChartRange &range, double share) {
    // The width stays the same: 10..30 with a share of -0.1 becomes 8..28.
    const double shift = (range.upper - range.lower) * share;
    return {range.lower + shift, range.upper + shift};
}

} // namespace

TChartKeyAction ChartKeyAction(int key, Qt::KeyboardModifiers modifiers) {
    // Shift and the keypad modifier pass, since many layouts need Shift for + and keypad keys
    // carry their own modifier.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return TChartKeyAction::None;
    switch (key) {
    case Qt::Key_Plus:
        return TChartKeyAction::ZoomIn;
    case Qt::Key_Minus:
        return TChartKeyAction::ZoomOut;
    case Qt::Key_Left:
        return TChartKeyAction::PanLeft;
    case Qt::Key_Right:
        return TChartKeyAction::PanRight;
    case Qt::Key_Up:
        return TChartKeyAction::PanUp;
    case Qt::Key_Down:
        return TChartKeyAction::PanDown;
    case Qt::Key_Home:
        return TChartKeyAction::Restore;
    default:
        return TChartKeyAction::None;
    }
}

// The view moves: Left shows what lies to the left, so the values shift down.
std::optional<TChartRanges> RangesAfterKey(TChartKeyAction action, const TChartRanges &r) {
    switch (action) {
    case TChartKeyAction::ZoomIn:
        return TChartRanges{Scaled(r.x, 1 / ZoomFactor), Scaled(r.y, 1 / ZoomFactor)};
    case TChartKeyAction::ZoomOut:
        return TChartRanges{Scaled(r.x, ZoomFactor), Scaled(r.y, ZoomFactor)};
    case TChartKeyAction::PanLeft:
        return TChartRanges{Shifted(r.x, -PanShare), r.y};
    case TChartKeyAction::PanRight:
        return TChartRanges{Shifted(r.x, PanShare), r.y};
    case TChartKeyAction::PanUp:
        return TChartRanges{r.x, Shifted(r.y, PanShare)};
    case TChartKeyAction::PanDown:
        return TChartRanges{r.x, Shifted(r.y, -PanShare)};
    case TChartKeyAction::Restore:
    case TChartKeyAction::None:
        break;
    }
    return std::nullopt;
}
