#pragma once
// The note in the charts' upper left corner, following every draw: "kresleno přesně po
// pixelech" while "Přesná maxima" draws the curves, and the resolving power of a source of
// separate lines, unless "Údaje o obrazci" carries it in its box.
#include <string>

class TCurveDocument;
struct TPlotTargets;

std::string CornerNoteText(const TCurveDocument &document);

void ShowCornerNote(const TCurveDocument &document, const TPlotTargets &targets);
