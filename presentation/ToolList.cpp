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

constexpr std::array<TToolItem, AllTools.size()> Items{{
    {TTool::FringeStrips, "NastrojeProuzky", "Proužky na stínítku",
     "Pod grafem pruh s obrazem na stínítku: jas podle intenzity, barva podle světla.",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowFringeStrips(document, targets);
     }},
    {TTool::Envelope, "NastrojeObalka", "Obálka jednoho otvoru",
     "Čárkovaně intenzita jediného otvoru, pod kterou leží hlavní maxima mřížky.",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &scratch) {
         ShowEnvelope(document, targets, scratch.envelope);
     }},
    {TTool::OrderMarks, "NastrojeMaxima", "Polohy hlavních maxim",
     "Tečkované svislé čáry v místech d·sin θ = mλ, nad grafem jejich řády m.",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowOrderMarks(document, targets);
     }},
    {TTool::UnitIntensityAxis, "NastrojeOsa01", "Osa intenzity 0 až 1",
     "Svislá osa vždy od 0 do 1, aby šly výšky křivek porovnat.",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowUnitIntensityAxis(document, targets);
     }},
    {TTool::CursorReadout, "NastrojeOdecet", "Odečet u kurzoru",
     "Pod myší poloha, úhel, intenzita a řád m = d·sin θ / λ.",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowCursorReadout(document, targets);
     }},
    {TTool::Ruler, "NastrojePravitko", "Pravítko",
     "Dva posuvné kurzory A a B: vzdálenost, rozdíl úhlů a počet proužků mezi nimi.",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowRuler(document, targets);
     }},
    {TTool::Legend, "NastrojeLegenda", "Legenda s parametry",
     "Legenda s barvou a parametry každé křivky.",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowLegend(document, targets);
     }},
    {TTool::ExactPeaks, "NastrojePresnaMaxima", "Přesná maxima",
     "Křivka kreslená přesně po pixelech: každý sloupec od nejmenší po největší intenzitu, "
     "i úzká maxima, která body tabulky minou.",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowExactPeaks(document, targets);
     }},
    {TTool::NearField, "NastrojeBlizkePole", "Blízké pole (Fresnel)",
     "Čárkovaně intenzita na stínítku bez přiblížení vzdáleného pole (Fresnelovy integrály).",
     [](const TCurveDocument &document, const TPlotTargets &, TToolScratch &scratch) {
         scratch.nearField.Show(document);
     }},
    {TTool::PatternFacts, "NastrojeUdaje", "Údaje o obrazci",
     "Vpravo nahoře vzdálenost proužků, nejvyšší řád, chybějící řády, Fresnelovo číslo "
     "a varování, kde křivce nelze věřit.",
     [](const TCurveDocument &document, const TPlotTargets &targets, TToolScratch &) {
         ShowPatternFacts(document, targets);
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
