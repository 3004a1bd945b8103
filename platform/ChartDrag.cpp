/*
 * Start stores the kind of drag, the press point and the axes' ranges, MoveTo updates the current
 * point, and the zoom rectangle or panned ranges are derived from these on request. Each pan
 * starts from the ranges at the press, so rounding does not add up over many moves. Release and
 * Cancel only reset the kind.
 */
#include "ChartDrag.h"

TChartDrag::TKind TChartDrag::StartedBy(Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        return TKind::Zoom;
    if (button == Qt::RightButton)
        return TKind::Pan;
    return TKind::None;
}

void TChartDrag::Start(Qt::MouseButton button, QPoint at, const TChartRanges &ranges) {
    kind_ = StartedBy(button);
    panMoved_ = false;
    press_ = at_ = at;
    atPress_ = ranges;
}

// A right click that has not moved yet pans nothing; once moved, coming back to the press
// point pans back.
void TChartDrag::MoveTo(QPoint at) {
    at_ = at;
    if (kind_ == TKind::Pan && at != press_)
        panMoved_ = true;
}

std::optional<QRect> TChartDrag::ZoomRectangle() const {
    if (kind_ != TKind::Zoom)
        return std::nullopt;
    return QRect(press_, at_).normalized();
}

std::optional<TChartRanges> TChartDrag::PannedRanges(QSize plotArea) const {
    if (kind_ != TKind::Pan || !panMoved_)
        return std::nullopt;
    const QPoint moved = at_ - press_;
    // Widget y grows downwards and axis values upwards, so 10 pixels down are passed as -10.
    return TChartRanges{PannedRange(atPress_.x, moved.x(), plotArea.width()),
                        PannedRange(atPress_.y, -moved.y(), plotArea.height())};
}

std::optional<TChartDragEnd> TChartDrag::Release(Qt::MouseButton button, QPoint at) {
    // Other buttons also map to None, so without the first test their release would match an idle
    // drag.
    if (kind_ == TKind::None || StartedBy(button) != kind_)
        return std::nullopt;
    kind_ = TKind::None;
    return TChartDragEnd{DragActionOnRelease(button, press_, at), press_, at};
}
