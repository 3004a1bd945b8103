/*
 * Turns the typed range and the slider positions into the SI values a draw computes with. The
 * texts are converted before any check, so an unreadable step count throws even when the range is
 * reversed too.
 */
#include "DrawRequest.h"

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

} // namespace

TDrawRequest PrepareDrawRequest(const std::string &fromText, const std::string &toText,
                                const std::string &stepsText, const TSliderPositions &sliders) {
    TScreenRange range;
    range.xmin = MetresFromMm(StrToFloat(fromText));
    range.xmax = MetresFromMm(StrToFloat(toText));
    range.N = StrToFloat(stepsText);

    // Written as a negation so that equal ends are refused as well.
    if (!(range.xmin < range.xmax))
        return Refused(MessageReversedRange);
    if (!(range.N > 10))
        return Refused(MessageTooFewSteps);
    // A count above 9999 would need more points than the table holds (a non-integral count
    // just below 10000 needs 10001), so everything above 9999 is too many.
    if (!(range.N <= 9999))
        return Refused(MessageTooManySteps);

    // N is above 10 here, so the division is defined. From -30 to 30 mm in 1500 steps, dx is 0.06
    // / 1500 = 0.00004 m.
    range.dx = (range.xmax - range.xmin) / range.N;
    TDrawRequest request;
    request.range = range;
    request.setup = SetupFrom(sliders);
    request.wavelengthNm = request.setup.lambda / 1e-9;
    return request;
}
