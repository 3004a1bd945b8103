#pragma once
// Anchors: which edges of its parent a child widget follows when the parent is resized.
// A widget anchored left and right widens with its parent; one anchored right only moves.
#include <QFlags>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

enum class TAnchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(TAnchors, TAnchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)

inline constexpr TAnchors AnchorsLeftTop = TAnchors(TAnchor::Left) | TAnchor::Top;
inline constexpr TAnchors AnchorsLeftTopRight = AnchorsLeftTop | TAnchor::Right;
inline constexpr TAnchors AnchorsTopRight = TAnchors(TAnchor::Top) | TAnchor::Right;
inline constexpr TAnchors AnchorsTopRightBottom = AnchorsTopRight | TAnchor::Bottom;
inline constexpr TAnchors AnchorsAll = AnchorsLeftTopRight | TAnchor::Bottom;

// The geometry a child designed at `designRect` in a parent of `designParent` takes when the
// parent has become `parent`.
QRect AnchoredGeometry(const QRect &designRect, const QSize &designParent, const QSize &parent,
                       TAnchors anchors);

// Places `widget` at `designRect` in its parent (whose current size is the design size) and
// keeps it anchored from then on.
void SetAnchors(QWidget *widget, const QRect &designRect, TAnchors anchors);

// The anchored children of `parent` at their design rectangles in a design parent both
// scaled by `factor` (1: as designed); they are re-placed at the parent's next resize.
// A parent without anchored children is left alone.
void ScaleAnchors(QWidget *parent, double factor);

// A rectangle's corners times the factor, rounded to whole pixels.
QRect ScaledRect(const QRect &rect, double factor);

// Runs `adjust` each time the parent's anchored children have been re-placed after a resize.
void AfterAnchoring(QWidget *parent, std::function<void()> adjust);
