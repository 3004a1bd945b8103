#include "CurveViews.h"

#include "ChartInteractions.h"
#include "CurveDocument.h"
#include "CornerNote.h"
#include "NearFieldView.h"
#include "ToolList.h"

TCurveViews::TCurveViews(const TPlotTargets &targets)
    : targets_(targets), envelope_(std::make_unique<TIntensityTable>()),
      nearField_(std::make_unique<TNearFieldView>(targets)) {}

TCurveViews::~TCurveViews() = default;

void TCurveViews::ShowDrawnCurve(const TCurveDocument &document) {
    PlotCurve(document, targets_, sliderColours_);
    ShowTools(document);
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
    ShowTools(document);
}
