/*
 * Adds the charts' own limits to the model's checks of a draw request, testing the plotted ends in
 * both millimetres and degrees.
 */
#include "ChartRangeCheck.h"

#include "ChartAxisLimits.h"
#include "Intensity.h"
#include "PlotValues.h"

// Positions grow with the index, so the plotted points' ends are points 1 and N.
bool ChartsCanShow(const TScreenRange &range, double D) {
    const double first = ScreenPosition(range, 1);
    const double last = ScreenPosition(range, PointCount(range.N) - 1);
    return AxisRangeShowable(PositionMm(first), PositionMm(last)) &&
           AxisRangeShowable(AngleDegrees(first, D), AngleDegrees(last, D));
}

TDrawRequest CheckedDrawRequest(const std::string &fromText, const std::string &toText,
                                const std::string &stepsText, const TSliderPositions &sliders) {
    TDrawRequest request = PrepareDrawRequest(fromText, toText, stepsText, sliders);
    // The model's message takes precedence, and the range is tested only once the model has
    // accepted it.
    if (!request.errorMessage && !ChartsCanShow(request.range, request.setup.D)) {
        // A fresh request carries the message alone, without the refused range or setup.
        TDrawRequest refused;
        refused.errorMessage = MessageRangeNotShowable;
        return refused;
    }
    return request;
}
