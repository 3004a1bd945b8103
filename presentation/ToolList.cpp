#include "ToolList.h"

#include "CursorReadoutOverlay.h"
#include "EnvelopeOverlay.h"
#include "FringeStrip.h"
#include "LegendOverlay.h"
#include "OrderMarksOverlay.h"
#include "RulerOverlay.h"
#include "UnitIntensityAxis.h"

namespace {

constexpr std::array<TToolItem, AllTools.size()> Items{{
    {TTool::FringeStrips, "NastrojeProuzky", "Proužky na stínítku",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowFringeStrips(document, targets);
     }},
    {TTool::Envelope, "NastrojeObalka", "Obálka jednoho otvoru",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &scratch) {
         ShowEnvelope(document, targets, scratch.envelope);
     }},
    {TTool::OrderMarks, "NastrojeMaxima", "Polohy hlavních maxim",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowOrderMarks(document, targets);
     }},
    {TTool::UnitIntensityAxis, "NastrojeOsa01", "Osa intenzity 0 až 1",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowUnitIntensityAxis(document, targets);
     }},
    {TTool::CursorReadout, "NastrojeOdecet", "Odečet u kurzoru",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowCursorReadout(document, targets);
     }},
    {TTool::Ruler, "NastrojePravitko", "Pravítko",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowRuler(document, targets);
     }},
    {TTool::Legend, "NastrojeLegenda", "Legenda s parametry",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowLegend(document, targets);
     }},
}};

// Every tool has exactly one item.
constexpr bool EveryToolListedOnce() {
    for (const TTool tool : AllTools) {
        int items = 0;
        for (const TToolItem &item : Items)
            items += item.tool == tool ? 1 : 0;
        if (items != 1)
            return false;
    }
    return true;
}
static_assert(EveryToolListedOnce());

} // namespace

const std::array<TToolItem, AllTools.size()> &ToolList() {
    return Items;
}
