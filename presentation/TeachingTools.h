#pragma once
// The "Nástroje" menu's drawing tools applied to both charts: the fringe strips, the
// single-aperture envelope,
// the marks of the principal maxima and the intensity axis fixed at 0 to 1. With every tool
// off the charts draw exactly what they draw without them.
#include "PlotCurve.h"

struct TSetup;
struct TIntensityTable;

struct TToolStates {
    bool FringeStrips = false;      // "Proužky na stínítku"
    bool Envelope = false;          // "Obálka jednoho otvoru"
    bool OrderMarks = false;        // "Polohy hlavních maxim"
    bool UnitIntensityAxis = false; // "Osa intenzity 0 až 1"
};

// The last accepted draw request: the table it computed and the setup it computed it with.
struct TAcceptedDraw {
    const TIntensityTable &table;
    const TSetup &setup;
    double wavelengthNm = 0.0;
    double heldWavelengthNm = 0.0; // of the held curve, when one is held
};

// Sets every tool on both charts to its state; drawn is null before the first accepted draw.
// scratch holds the envelope's table.
void ApplyTools(const TToolStates &states, const TAcceptedDraw *drawn, const TPlotTargets &targets,
                bool blackOnly, TIntensityTable &scratch);
