#pragma once
// Writes a computed intensity table into both charts: position in millimetres on the first,
// angle in degrees on the second, from the table's own angles. With "Fixuj" ticked the curve in
// series 0 is held and the new one goes to series 1; with "Jen černě" ticked the new curve is
// black. A point whose value is not finite never reaches a chart.
class TChart;
class TLineSeries;
struct TIntensityTable;

struct TPlotTargets {
    TChart &Chart1; // intensity against position, mm
    TChart &Chart2; // intensity against angle, degrees
};

// The option boxes' states at the time of the draw.
struct TPlotOptions {
    bool Hold = false;      // "Fixuj" (CheckBox1): hold the curve on display
    bool BlackOnly = false; // "Jen černě" (CheckBox3): draw in black only
};

void PlotCurve(const TIntensityTable &table, double wavelengthNm, const TPlotTargets &targets,
               const TPlotOptions &options);

// The table's points from the second on, finite ones only, as both charts plot them: position
// in millimetres into position, the table's angle in degrees into angle.
void PlotTableInto(const TIntensityTable &table, TLineSeries &position, TLineSeries &angle);
