#pragma once
// The draw request's last check, on what the charts can show: their automatic axes span the
// plotted points (from the second on), in millimetres on the position chart and in degrees on
// the angle chart, and an axis cannot show every range (ChartAxisLimits). Standard C++ only,
// so that the fuzz target runs it with the model's checks.
#include "DrawRequest.h"

#include <string>

inline const char *const MessageRangeNotShowable =
    UiText("DrawRequest", "Rozsah na ose x nelze zobrazit.").text;

// True when both charts can show the plotted part of the range at screen distance D.
bool ChartsCanShow(const TScreenRange &range, double D);

// The request as the window checks it: the model's checks (PrepareDrawRequest) in their
// order, then whether both charts can show it. A text that is not a number throws
// EConvertError; a failed check gives its message.
TDrawRequest CheckedDrawRequest(const std::string &fromText, const std::string &toText,
                                const std::string &stepsText, const TSliderPositions &sliders);
