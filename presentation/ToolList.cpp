/*
 * Ties each teaching tool to its menu texts and to the function that draws it, in one table built
 * at compile time. A caller walks ToolList and calls show on the items with the document, the
 * chart targets and a scratch. The show functions get the whole document and are not told whether
 * their tool is on, so that decision lies beyond this table. A check at compile time keeps the
 * table and AllTools in step.
 */
#include "ToolList.h"

#include "CursorReadoutOverlay.h"
#include "EnvelopeOverlay.h"
#include "FringeStrip.h"
#include "LegendOverlay.h"
#include "ExactPeaksOverlay.h"
#include "NearFieldView.h"
#include "OrderMarksOverlay.h"
#include "PatternFactsBox.h"
#include "RulerOverlay.h"
#include "UnitIntensityAxis.h"

namespace {

// The array's length comes from AllTools, so an item too many does not compile, while a missing
// one would leave a zero-filled item at the end, which EveryToolListedOnce catches. The lambdas
// capture nothing, which lets them convert to the plain function pointer in TToolItem; anything a
// view must keep between draws has to come in through TToolScratch.
constexpr std::array<TToolItem, AllTools.size()> Items{{
    {TTool::FringeStrips, "NastrojeProuzky", UiText("ToolList", "Proužky na stínítku"),
     UiText("ToolList",
            "Pod grafem pruh s obrazem na stínítku: jas podle intenzity, barva podle světla."),
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowFringeStrips(document, targets);
     }},
    {TTool::Envelope, "NastrojeObalka", UiText("ToolList", "Obálka jednoho otvoru"),
     UiText("ToolList",
            "Čárkovaně intenzita jediného otvoru, pod kterou leží hlavní maxima mřížky."),
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &scratch) {
         // The envelope's table belongs to the caller and is passed on by reference, so its
         // storage can be reused from one draw to the next.
         ShowEnvelope(document, targets, scratch.envelope);
     }},
    {TTool::OrderMarks, "NastrojeMaxima", UiText("ToolList", "Polohy hlavních maxim"),
     UiText("ToolList", "Tečkované svislé čáry v místech d·sin θ = mλ, nad grafem jejich řády m."),
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowOrderMarks(document, targets);
     }},
    {TTool::UnitIntensityAxis, "NastrojeOsa01", UiText("ToolList", "Osa intenzity 0 až 1"),
     UiText("ToolList", "Svislá osa vždy od 0 do 1, aby šly výšky křivek porovnat."),
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowUnitIntensityAxis(document, targets);
     }},
    {TTool::CursorReadout, "NastrojeOdecet", UiText("ToolList", "Odečet u kurzoru"),
     UiText("ToolList", "Pod myší poloha, úhel, intenzita a řád m = d·sin θ / λ."),
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowCursorReadout(document, targets);
     }},
    {TTool::Ruler, "NastrojePravitko", UiText("ToolList", "Pravítko"),
     UiText("ToolList",
            "Dva posuvné kurzory A a B: vzdálenost, rozdíl úhlů a počet proužků mezi nimi."),
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowRuler(document, targets);
     }},
    {TTool::Legend, "NastrojeLegenda", UiText("ToolList", "Legenda s parametry"),
     UiText("ToolList", "Legenda s barvou a parametry každé křivky."),
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowLegend(document, targets);
     }},
    {TTool::ExactPeaks, "NastrojePresnaMaxima", UiText("ToolList", "Přesná maxima"),
     UiText("ToolList",
            "Křivka kreslená přesně po pixelech: každý sloupec od nejmenší po největší intenzitu, "
            "i úzká maxima, která body tabulky minou."),
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowExactPeaks(document, targets);
     }},
    {TTool::NearField, "NastrojeBlizkePole", UiText("ToolList", "Blízké pole (Fresnel)"),
     UiText(
         "ToolList",
         "Čárkovaně intenzita na stínítku bez přiblížení vzdáleného pole (Fresnelovy integrály)."),
     [](const TCurveDocument &document, const TPlotTargets &, TToolScratch &scratch) {
         // Unlike the other entries this one ignores the targets: it draws through the view object
         // in the scratch, which has to outlive the call if its state is to last between draws.
         scratch.nearField.Show(document);
     }},
    {TTool::PatternFacts, "NastrojeUdaje", UiText("ToolList", "Údaje o obrazci"),
     UiText("ToolList",
            "Vpravo nahoře vzdálenost proužků, nejvyšší řád, chybějící řády, Fresnelovo číslo "
            "a varování, kde křivce nelze věřit."),
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowPatternFacts(document, targets);
     }},
}};

// Every tool has exactly one item.
constexpr bool EveryToolListedOnce() {
    // Counts the items of each tool. A tool left out gives 0 and a tool entered twice gives 2, and
    // both fail; comparing lengths alone would miss one tool doubled in place of another.
    for (const TTool tool : AllTools) {
        int items = 0;
        for (const TToolItem &item : Items)
            items += item.tool == tool ? 1 : 0;
        if (items != 1)
            return false;
    }
    return true;
}
// Evaluated while compiling, so a new TTool in AllTools without its item here stops the build
// instead of leaving an empty menu entry.
static_assert(EveryToolListedOnce());

} // namespace

// The reference stays valid for the whole run, as Items has static storage.
const std::array<TToolItem, AllTools.size()> &ToolList() {
    return Items;
}
