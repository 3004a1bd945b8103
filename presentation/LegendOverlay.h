#pragma once
// "Legenda s parametry": a legend on both charts with a line per drawn curve, its colour and
// its parameters, the held curve marked "(fixováno)".
class TCurveDocument;
struct TPlotTargets;

void ShowLegend(const TCurveDocument &document, const TPlotTargets &targets);
