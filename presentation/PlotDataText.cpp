/*
 * Lays one or two curves side by side as tab-separated text. Both overloads pair their points with
 * a header and hand them to Table, which walks line by line over the longest curve and takes three
 * cells from each curve through PointCells.
 */
#include "PlotDataText.h"

#include "NumberText.h"
#include "TranslatedText.h"

#include <algorithm>
#include <initializer_list>

namespace {

struct TCurveColumns {
    // A reference, so the vector has to outlive the Table call; both callers pass on their own
    // parameters.
    const std::vector<TPlotPoint> &points;
    TUiText header;
};

constexpr TUiText CurveHeader = UiText("PlotDataText", "poloha [mm]\túhel [°]\tintenzita");
constexpr TUiText HeldCurveHeader =
    UiText("PlotDataText", "poloha [mm] (fixováno)\túhel [°] (fixováno)\tintenzita (fixováno)");

// The three cells of point i, or three empty cells past the curve's end.
std::string PointCells(const std::vector<TPlotPoint> &points, std::size_t i) {
    // The two tabs still mark off three cells, so a shorter first curve doesn't shift the held
    // curve's columns to the left.
    if (i >= points.size())
        return "\t\t";
    const TPlotPoint &point = points[i];
    return FloatToStrExact(point.positionMm) + '\t' + FloatToStrExact(point.angleDegrees) + '\t' +
           FloatToStrExact(point.intensity);
}

// Line 0 is the header, line n the n-th points of the curves side by side.
std::string Table(std::initializer_list<TCurveColumns> curves) {
    std::size_t points = 0;
    for (const TCurveColumns &curve : curves)
        points = std::max(points, curve.points.size());
    std::string text;
    for (std::size_t line = 0; line <= points; ++line) {
        const char *separator = "";
        for (const TCurveColumns &curve : curves) {
            text += separator;
            text += line == 0 ? TranslatedUtf8(curve.header) : PointCells(curve.points, line - 1);
            separator = "\t";
        }
        text += '\n';
    }
    return text;
}

} // namespace

std::string PlotDataText(const std::vector<TPlotPoint> &curve) {
    return Table({{curve, CurveHeader}});
}

std::string PlotDataText(const std::vector<TPlotPoint> &curve,
                         const std::vector<TPlotPoint> &heldCurve) {
    return Table({{curve, CurveHeader}, {heldCurve, HeldCurveHeader}});
}
