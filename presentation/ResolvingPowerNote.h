#pragma once
// The note on the grating's resolving power, in the charts' upper left corner while the live
// curve's light has two or more separate lines: the closest pair and the lambda / delta-lambda
// it needs, then for each of the orders 1 to 3 inside the computed range R = m * M and whether
// the pair is resolved there (Rayleigh's criterion). The corner note (CornerNote.h) shows it.
#include <string>

struct TCurve;

// The note's lines, separated by '\n'; empty where the light has fewer than two lines.
std::string ResolvingPowerNoteText(const TCurve &curve);
