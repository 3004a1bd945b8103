#pragma once
// A draw request's conversion and checks: the three range texts and the five slider
// positions become a setup and a screen range, or the message of the first failed check.
#include "Setup.h"
#include "SliderRows.h"

#include <optional>
#include <string>

class TPointWorkers;

struct TDrawRequest {
    std::optional<std::string> errorMessage; // set when a check failed
    TSetup setup;
    TScreenRange range;
    double wavelengthNm = 0.0; // lambda converted back from metres
};

inline const char *const MessageReversedRange =
    "Minimální hodnota na ose x větší nebo rovna maximální.";
inline const char *const MessageTooFewSteps = "Příliš malý počet kroků";
inline const char *const MessageTooManySteps = "Příliš velký počet kroků, maximálně 9 999";
inline const char *const MessageRangeNotShowable = "Rozsah na ose x nelze zobrazit.";

// Converts and checks in the order of the request: the range order, too few steps, too many
// steps, then whether both charts can show the plotted part of the range (from the second
// point on, in millimetres and in degrees). A text that is not a number throws EConvertError;
// a failed check gives its message and leaves the rest unset.
TDrawRequest PrepareDrawRequest(const std::string &fromText, const std::string &toText,
                                const std::string &stepsText, const TSliderPositions &sliders);

// The whole request as the window runs it: PrepareDrawRequest, then, when every check passed,
// ComputeIntensity into the table, on the workers when given. A failed check leaves the table
// as it was.
TDrawRequest RunDrawRequest(const std::string &fromText, const std::string &toText,
                            const std::string &stepsText, const TSliderPositions &sliders,
                            TIntensityTable &table, TPointWorkers *workers = nullptr);
