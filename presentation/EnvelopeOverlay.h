#pragma once
// The single-aperture envelope over the live curve in both charts: a thin dashed overlay
// series that leaves the axes' automatic ranges to the curves, so the curve keeps its scale
// and the envelope is clipped where it rises above the plot area.
#include "ColorType.h"
#include "SeriesPen.h"

class TCurveDocument;
struct TIntensityTable;
struct TPlotTargets;

inline constexpr TSeriesPen EnvelopePen{1.0, TSeriesLineStyle::Dash};

// The envelope's colour: grey, black with "Jen černě".
TColor EnvelopeColour(bool blackOnly);

// With the tool on, the envelope of the document's live curve (computed into scratch) in
// place of what the charts showed; with it off, or before the first draw, none.
void ShowEnvelope(const TCurveDocument &document, const TPlotTargets &targets,
                  TIntensityTable &scratch);
