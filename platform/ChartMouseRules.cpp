#include "ChartMouseRules.h"

#include <cstdlib>

ChartDragAction DragActionOnRelease(Qt::MouseButton button, QPoint press, QPoint release) {
    if (button != Qt::LeftButton)
        return ChartDragAction::None;
    const QPoint moved = release - press;
    if (std::abs(moved.x()) <= ChartDragThreshold || std::abs(moved.y()) <= ChartDragThreshold)
        return ChartDragAction::None;
    if (moved.x() > 0 && moved.y() > 0)
        return ChartDragAction::ZoomToRectangle;
    return ChartDragAction::RestoreAutomaticRanges;
}

ChartRange PannedRange(const ChartRange &atPress, double draggedPixels, double axisPixels) {
    if (axisPixels <= 0.0)
        return atPress;
    const double shift = draggedPixels * (atPress.upper - atPress.lower) / axisPixels;
    return {atPress.lower - shift, atPress.upper - shift};
}
