#include "DrawRequest.h"

#include "NumberText.h"

namespace {

TDrawRequest Refused(const char *message) {
    TDrawRequest request;
    request.errorMessage = message;
    return request;
}

} // namespace

TDrawRequest PrepareDrawRequest(const std::string &fromText, const std::string &toText,
                                const std::string &stepsText, const TSliderPositions &sliders) {
    TScreenRange range;
    range.xmin = StrToFloat(fromText) * 0.001;
    range.xmax = StrToFloat(toText) * 0.001;
    range.N = StrToFloat(stepsText);

    if (!(range.xmin < range.xmax))
        return Refused(MessageReversedRange);
    if (!(range.N > 10))
        return Refused(MessageTooFewSteps);
    // A count above 9999 would need more points than the table holds (a non-integral count
    // just below 10000 needs 10001), so everything above 9999 is too many.
    if (!(range.N <= 9999))
        return Refused(MessageTooManySteps);

    TDrawRequest request;
    range.dx = (range.xmax - range.xmin) / range.N;
    request.range = range;
    request.setup.D = sliders.D * 0.001;
    request.setup.M = sliders.M;
    request.setup.d = sliders.d * 1e-6;
    request.setup.lambda = sliders.lambda * 1e-9;
    request.setup.p = sliders.p * 1e-7;
    request.wavelengthNm = request.setup.lambda / 1e-9;
    return request;
}
