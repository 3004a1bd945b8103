#pragma once
// The plotted points as tab-separated text for the clipboard: a header row, then one row per
// point with the position in mm, the angle in degrees and the intensity, each number with as
// many digits as it needs to read back exactly (FloatToStrExact: the user's decimal
// separator, the program's notation), so that neighbouring positions of a very narrow range
// stay apart. A held curve adds three
// columns of its own; where one curve has fewer points its cells stay empty. Every row ends
// with "\n".
#include <string>
#include <vector>

struct TPlotPoint {
    double positionMm = 0.0;
    double angleDegrees = 0.0;
    double intensity = 0.0;
};

std::string PlotDataText(const std::vector<TPlotPoint> &curve);
std::string PlotDataText(const std::vector<TPlotPoint> &curve,
                         const std::vector<TPlotPoint> &heldCurve);
