#include "DrawRequest.h"

#include "ChartAxisLimits.h"
#include "Intensity.h"
#include "NumberText.h"
#include "PlotValues.h"
#include "SliderRows.h"

namespace {

TDrawRequest Refused(const char *message) {
    TDrawRequest request;
    request.errorMessage = message;
    return request;
}

TSetup SetupFrom(const TSliderPositions &sliders) {
    TSetup setup;
    for (const TSliderRowFacts &row : SliderRows())
        setup.*row.parameter = sliders.*row.position * row.siPerPosition;
    return setup;
}

// The charts' automatic axes span the plotted points, index 1 to the last; positions grow
// with the index, so the ends are those two points.
bool ChartsCanShow(const TScreenRange &range, double D) {
    const double first = ScreenPosition(range, 1);
    const double last = ScreenPosition(range, PointCount(range.N) - 1);
    return AxisRangeShowable(PositionMm(first), PositionMm(last)) &&
           AxisRangeShowable(AngleDegrees(first, D), AngleDegrees(last, D));
}

} // namespace

TDrawRequest PrepareDrawRequest(const std::string &fromText, const std::string &toText,
                                const std::string &stepsText, const TSliderPositions &sliders) {
    TScreenRange range;
    range.xmin = MetresFromMm(StrToFloat(fromText));
    range.xmax = MetresFromMm(StrToFloat(toText));
    range.N = StrToFloat(stepsText);

    if (!(range.xmin < range.xmax))
        return Refused(MessageReversedRange);
    if (!(range.N > 10))
        return Refused(MessageTooFewSteps);
    // A count above 9999 would need more points than the table holds (a non-integral count
    // just below 10000 needs 10001), so everything above 9999 is too many.
    if (!(range.N <= 9999))
        return Refused(MessageTooManySteps);

    range.dx = (range.xmax - range.xmin) / range.N;
    const TSetup setup = SetupFrom(sliders);
    if (!ChartsCanShow(range, setup.D))
        return Refused(MessageRangeNotShowable);

    TDrawRequest request;
    request.range = range;
    request.setup = setup;
    request.wavelengthNm = setup.lambda / 1e-9;
    return request;
}

TDrawRequest RunDrawRequest(const std::string &fromText, const std::string &toText,
                            const std::string &stepsText, const TSliderPositions &sliders,
                            TIntensityTable &table, TPointWorkers *workers) {
    TDrawRequest request = PrepareDrawRequest(fromText, toText, stepsText, sliders);
    if (!request.errorMessage)
        ComputeIntensity(request.setup, request.range, table, workers);
    return request;
}
