#pragma once
// A draw request's conversion and checks: the three range texts and the five slider
// positions become a setup and a screen range, or the message of the first failed check.
#include "Setup.h"
#include "SliderRows.h"
#include "UiText.h"

#include <optional>
#include <string>

struct TDrawRequest {
    std::optional<std::string> errorMessage; // set when a check failed
    TSetup setup;
    TScreenRange range;
    double wavelengthNm = 0.0; // lambda converted back from metres
};

// The messages in Czech; the windows show them translated under the context "DrawRequest".
inline const char *const MessageReversedRange =
    UiText("DrawRequest", "Minimální hodnota na ose x větší nebo rovna maximální.").text;
inline const char *const MessageTooFewSteps = UiText("DrawRequest", "Příliš malý počet kroků").text;
inline const char *const MessageTooManySteps =
    UiText("DrawRequest", "Příliš velký počet kroků, maximálně 9 999").text;

// Converts and checks in the order of the request: the range order, too few steps, too many
// steps. A text that is not a number throws EConvertError; a failed check gives its message
// and leaves the rest unset. Whether the charts can show the range is the presentation's
// check, made after these (ChartRangeCheck.h).
TDrawRequest PrepareDrawRequest(const std::string &fromText, const std::string &toText,
                                const std::string &stepsText, const TSliderPositions &sliders);
