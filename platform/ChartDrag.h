#pragma once
// The chart's mouse drags: a left drag zooms to the rectangle it spans, or restores the
// automatic ranges; a right drag pans. Keeps where the drag started, where the mouse is and
// the axes' ranges at the press, and tells the chart what each mouse event does. The pixel
// rules themselves are in ChartMouseRules.h.
#include "ChartAxisRange.h"
#include "ChartMouseRules.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>
#include <optional>

struct TChartRanges {
    TChartRange x;
    TChartRange y;
};

// What the release that ends a drag does, and the drag's ends in widget pixels.
struct TChartDragEnd {
    TChartDragAction action;
    QPoint press;
    QPoint release;
};

class TChartDrag {
public:
    bool Active() const { return kind_ != TKind::None; }
    // A press: the left button starts a zoom, the right one a pan, others nothing. The ranges
    // are the axes' at the press.
    void Start(Qt::MouseButton button, QPoint at, const TChartRanges &ranges);
    void MoveTo(QPoint at);
    // While zooming, the rectangle dragged so far.
    std::optional<QRect> ZoomRectangle() const;
    // While panning, once the mouse has left the press point: the ranges that keep the values
    // that were under the mouse at the press under it, on a plot area of this size.
    std::optional<TChartRanges> PannedRanges(QSize plotArea) const;
    // Only a release of the button that started the drag ends it.
    std::optional<TChartDragEnd> Release(Qt::MouseButton button, QPoint at);
    // Ends the drag with no action.
    void Cancel() { kind_ = TKind::None; }

private:
    enum class TKind { None, Zoom, Pan };
    static TKind StartedBy(Qt::MouseButton button);

    TKind kind_ = TKind::None;
    QPoint press_;
    QPoint at_;
    TChartRanges atPress_;
    bool panMoved_ = false;
};
