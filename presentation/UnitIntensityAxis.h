#pragma once
// "Osa intenzity 0 až 1": with the tool on, both charts' intensity axes show 0 to 1 instead of
// the data's span; zoom and pan work as before and a restoring drag returns to 0 to 1.
class TCurveDocument;
struct TPlotTargets;

void ShowUnitIntensityAxis(const TCurveDocument &document, const TPlotTargets &targets);
