/*
 * Turns the pixel positions of a mouse drag into an action or a shifted axis range, by arithmetic
 * alone and without any state.
 */
#include "ChartMouseRules.h"

#include <cstdlib>

TChartDragAction DragActionOnRelease(Qt::MouseButton button, QPoint press, QPoint release) {
    if (button != Qt::LeftButton)
        return TChartDragAction::None;
    const QPoint moved = release - press;
    // Both directions must pass the threshold: 200 pixels across and 16 down still do nothing.
    if (std::abs(moved.x()) <= ChartDragThreshold || std::abs(moved.y()) <= ChartDragThreshold)
        return TChartDragAction::None;
    if (moved.x() > 0 && moved.y() > 0)
        return TChartDragAction::ZoomToRectangle;
    return TChartDragAction::RestoreAutomaticRanges;
}

TChartRange PannedRange(const TChartRange &atPress, double draggedPixels, double axisPixels) {
    if (axisPixels <= 0.0)
        return atPress;
    // A range of 0 to 10 on 200 pixels, dragged by 50, shifts by 2.5 and becomes -2.5 to 7.5.
    const double shift = draggedPixels * (atPress.upper - atPress.lower) / axisPixels;
    return {atPress.lower - shift, atPress.upper - shift};
}
