#pragma once
// The chart from the keyboard, while it has the focus: + and - zoom both axes around the plot
// area's centre, the arrow keys pan by a tenth of the visible range, Home restores the
// automatic ranges (as a restoring drag does).
#include "ChartDrag.h"

#include <Qt>
#include <optional>

enum class TChartKeyAction { None, ZoomIn, ZoomOut, PanLeft, PanRight, PanUp, PanDown, Restore };

// Plain keys only: with Ctrl, Alt or Meta a key does none of these.
TChartKeyAction ChartKeyAction(int key, Qt::KeyboardModifiers modifiers);

// The ranges a zoom or pan key gives; none for Restore and None.
std::optional<TChartRanges> RangesAfterKey(TChartKeyAction action, const TChartRanges &ranges);
