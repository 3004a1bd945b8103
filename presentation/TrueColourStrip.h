#pragma once
// The fringe strip of a curve of several wavelengths in its true colour: at each column the
// tristimulus values of every line's intensity there, XYZ = sum of w_i * I_i(x) * (x̄, ȳ, z̄)(λ_i),
// exposed so that the brightest column is at full brightness, brought into the sRGB gamut by
// mixing with the grey of equal luminance, then sRGB-encoded. White light gives a white
// zeroth order and rainbow orders; with "Jen černě", the greys of the luminance.
#include "ChartStrips.h"
#include "ChartView.h"

struct TCurve;

TChartStrip TrueColourStrip(const TCurve &curve, TChartView view, bool blackOnly);
