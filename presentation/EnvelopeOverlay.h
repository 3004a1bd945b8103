#pragma once
// The single-aperture envelope over the active curve in both charts: a thin dashed overlay
// series that leaves the axes' automatic ranges to the curves, so the curve keeps its scale
// and the envelope is clipped where it rises above the plot area.
#include "ColorType.h"

class TChart;
struct TIntensityTable;
struct TPlotTargets;
struct TSetup;

// The envelope series' place in each chart, after the curve and the held curve.
inline constexpr int EnvelopeSeriesIndex = 2;

// Adds the (empty) envelope series to a chart whose curves are already added.
void AddEnvelopeSeries(TChart &chart);

// The envelope's colour: grey, black with "Jen černě".
TColor EnvelopeColour(bool blackOnly);

// Computes the envelope of the curve in table (computed by ComputeIntensity with setup) into
// scratch and plots it in both charts in place of what they showed.
void PlotEnvelope(const TIntensityTable &table, const TSetup &setup, const TPlotTargets &targets,
                  bool blackOnly, TIntensityTable &scratch);
void ClearEnvelope(const TPlotTargets &targets);
