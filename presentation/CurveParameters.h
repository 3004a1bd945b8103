#pragma once
// The parameters a curve was drawn with, as the legend, the saved picture's caption and the
// copied data name them: "λ = 546 nm", "M = 2", "d = 0,1 mm", "p = 10 µm", "D = 2 m", with a
// light source's name in place of the wavelength.
#include <string>
#include <vector>

class TCurveDocument;
struct TCurve;

std::vector<std::string> CurveParameters(const TCurve &curve);
// The parameters joined by ", ".
std::string CurveParametersLine(const TCurve &curve);

// One line per curve of the document, the live one first ("aktuální: ..."), then the held one
// ("fixováno: ..."); empty before the first draw.
std::string CurvesCaption(const TCurveDocument &document);
