/*
 * Show turns the document's curves into patterns on the plot's pixel grids, and ExposeAndShow
 * turns those patterns into pictures and hands them to the plot as panels. The patterns stay in
 * held_ and live_ between calls, so SetExposure needs only the second half of that path. Show has
 * to run first, since it sets holding_ and fills the patterns that ExposeAndShow reads.
 */
#include "ScreenView.h"

#include "Chart.h"
#include "CurveDocument.h"
#include "FringeStrip.h"
#include "ScreenExtent.h"
#include "ScreenPicture.h"
#include "ScreenPlot.h"
#include "TranslatedText.h"

namespace {

bool IsInvisible(const TScreenPattern &pattern) {
    return !pattern.trueColour && !pattern.lineColour;
}

// Greys with "Jen černě", and for light the eye does not see.
bool InGreys(const TCurve &curve, const TScreenPattern &pattern) {
    return curve.blackOnly || IsInvisible(pattern);
}

// The panel's label: its role while a curve is held, and a note where the eye sees nothing.
QString PanelLabel(const char *role, bool invisible) {
    QStringList parts;
    if (role)
        parts << Translated("ScreenView", role);
    if (invisible)
        parts << Translated(InvisibleStripText);
    return parts.join(QStringLiteral(", "));
}

} // namespace

TScreenView::TScreenView(TScreenPlot &plot, TPointWorkers *workers)
    : plot_(plot), workers_(workers), levels_(TExposure{}) {
    plot_.ShowText(Translated(NothingDrawnText));
}

TScreenView::~TScreenView() = default;

void TScreenView::Show(const TCurveDocument &document, const TChart &shownChart, TChartView view) {
    const TCurve *live = document.Live();
    if (!live) {
        plot_.ShowText(Translated(NothingDrawnText));
        return;
    }
    const TCurve *held = document.Held();
    holding_ = held != nullptr;
    const QCPRange visible = shownChart.xAxis->range();
    const TChartRange xMm = ScreenExtentMm({visible.lower, visible.upper}, view, live->setup.D);
    // One grid comes back per panel, the held curve's first, so front() serves the held curve and
    // back() the live one; with a single panel both are the same grid.
    const std::vector<TScreenPixelGrid> grids = plot_.LayOut(holding_ ? 2 : 1, xMm);
    if (held) {
        // heldSource_ is not cleared when the curve is released, so holding an equal curve again
        // on the same grid reuses held_.pattern.
        if (!HeldIsCurrent(*held, grids.front())) {
            ComputePattern(*held, grids.front(), held_, HeldPanelLabel);
            heldSource_ = THeldSource{held->setup, held->lines, grids.front()};
        }
        held_.greys = InGreys(*held, held_.pattern); // "Jen černě" may have come since
        held_.label = PanelLabel(HeldPanelLabel, IsInvisible(held_.pattern)); // and a language
    }
    ComputePattern(*live, grids.back(), live_, holding_ ? LivePanelLabel : nullptr);
    ExposeAndShow();
}

bool TScreenView::HeldIsCurrent(const TCurve &held, const TScreenPixelGrid &grid) const {
    return heldSource_ && heldSource_->setup == held.setup &&
           heldSource_->lines == held.lines && heldSource_->grid == grid;
}

void TScreenView::ComputePattern(const TCurve &curve, const TScreenPixelGrid &grid,
                                 TShownPattern &shown, const char *label) {
    ComputeScreenPattern(curve, grid, shown.pattern, workers_);
    shown.greys = InGreys(curve, shown.pattern);
    shown.label = PanelLabel(label, IsInvisible(shown.pattern));
}

void TScreenView::SetExposure(const TExposure &exposure) {
    if (exposure == levels_.Exposure())
        return;
    levels_ = TExposureLevels(exposure);
    // Without panels the new levels are just stored, and the next Show exposes with them.
    if (plot_.PanelCount() > 0)
        ExposeAndShow();
}

void TScreenView::ExposeAndShow() {
    std::vector<TScreenPanel> panels;
    // Held before live, matching the order of the grids in Show. While nothing is held, held_ may
    // still contain an earlier pattern, so holding_ decides and not its content.
    for (TShownPattern *shown : {&held_, &live_}) {
        if (shown == &held_ && !holding_)
            continue;
        ExposeScreenPicture(shown->pattern, levels_, shown->greys, shown->picture, workers_);
        panels.push_back({shown->picture, shown->label});
    }
    plot_.SetPanels(std::move(panels));
}
