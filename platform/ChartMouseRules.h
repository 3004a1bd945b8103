#pragma once
// What a mouse drag over the chart does, as plain rules on pixel positions.
#include "ChartAxisRange.h"

#include <QPoint>
#include <Qt>

enum class TChartDragAction {
    None,                  // too short, or not a left-button drag
    ZoomToRectangle,       // both axes take the dragged rectangle's values
    RestoreAutomaticRanges // both axes span the data again
};

// A drag counts only if it moves more than this many pixels both across and down.
constexpr int ChartDragThreshold = 16;

// The action taken when a drag with this button ends at release after starting at press
// (widget pixels, y growing downwards). Right and down zooms; left, or right and up, restores.
TChartDragAction DragActionOnRelease(Qt::MouseButton button, QPoint press, QPoint release);

// Panning: the axis range that keeps the value that was under the mouse at the press under it
// after the mouse moved draggedPixels in the axis' direction of growing values, on an axis
// axisPixels long. A zero-length axis does not pan.
TChartRange PannedRange(const TChartRange &atPress, double draggedPixels, double axisPixels);
