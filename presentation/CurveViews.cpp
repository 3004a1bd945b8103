/*
 * Draws the document's state on both charts: PlotCurve writes the curve, then the held curve's
 * projector colour, the corner note and the tools follow. heldOwnColours_ keeps, per chart, the
 * colour the held series had before it was darkened; a filled entry means that it is darkened now.
 * The tools share one scratch, the envelope table and the near-field view, which lives as long as
 * this object.
 */
#include "CurveViews.h"

#include "Chart.h"
#include "ChartInteractions.h"
#include "Colors.h"
#include "CurveDocument.h"
#include "CornerNote.h"
#include "NearFieldView.h"
#include "ProjectorLines.h"
#include "ToolList.h"

TCurveViews::TCurveViews(const TPlotTargets &targets)
    : targets_(targets), envelope_(std::make_unique<TIntensityTable>()),
      nearField_(std::make_unique<TNearFieldView>(targets)) {}

TCurveViews::~TCurveViews() = default;

void TCurveViews::ShowDrawnCurve(const TCurveDocument &document) {
    if (!document.LiveDrawnHolding())
        RestoreHeldCurveColour(); // the first series takes the new live curve
    PlotCurve(document, targets_, sliderColours_);
    ShowHeldCurveColour(document);
    ShowTools(document);
}

void TCurveViews::ShowProjector(const TCurveDocument &document, bool on) {
    projector_ = on;
    ShowProjectorLines(targets_, on);
    ShowHeldCurveColour(document);
}

void TCurveViews::ShowHeldCurveColour(const TCurveDocument &document) {
    if (!projector_ || !document.LiveDrawnHolding()) {
        RestoreHeldCurveColour();
        return;
    }
    std::size_t chartIndex = 0;
    for (const auto &[chart, view] : targets_.Charts()) {
        std::optional<TColor> &own = heldOwnColours_[chartIndex++];
        TLineSeries &held = chart.Series(FirstCurveSeriesIndex);
        // Saved once per darkening: a repeated call would otherwise take the projector colour for
        // the curve's own and darken it again.
        if (!own) {
            own = held.SeriesColor();
            held.SetSeriesColor(HeldCurveProjectorColour(*own));
        }
    }
}

void TCurveViews::RestoreHeldCurveColour() {
    std::size_t chartIndex = 0;
    for (const auto &[chart, view] : targets_.Charts()) {
        // A chart whose entry is empty keeps its colour, so calling this twice changes nothing
        // more.
        std::optional<TColor> &own = heldOwnColours_[chartIndex++];
        if (own)
            chart.Series(FirstCurveSeriesIndex).SetSeriesColor(*own);
        own.reset();
    }
}

void TCurveViews::ShowTools(const TCurveDocument &document) {
    ShowCornerNote(document, targets_);
    TToolScratch scratch{*envelope_, *nearField_};
    for (const TToolItem &item : ToolList())
        item.show(document, targets_, scratch);
}

void TCurveViews::ShowBlackOnly(const TCurveDocument &document) {
    MakeAllSeriesBlack(targets_.Chart1, targets_.Chart2);
    sliderColours_.MakeBlack();
    // The saved colours turn black too, or leaving the projector mode would bring the old colour
    // back among black series.
    for (std::optional<TColor> &own : heldOwnColours_)
        if (own)
            own = clBlack;
    ShowTools(document);
}
