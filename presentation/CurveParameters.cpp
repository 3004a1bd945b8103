/*
 * Describes curves by the parameters they were computed with, as a list, as one line, and as a
 * caption for the live and held curves together. The caption builds on the line and the line on
 * the list, so a change to the list shows in all three.
 */
#include "CurveParameters.h"

#include "CurveDocument.h"
#include "LightSourceList.h"
#include "NumberText.h"
#include "TranslatedText.h"

std::vector<std::string> CurveParameters(const TCurve &curve) {
    const TSetup &s = curve.setup;
    // A source other than the slider is named by its translated list entry instead of a single
    // wavelength.
    const std::string light = curve.source == TLightSource::Slider
                                  ? "λ = " + FloatToStr(curve.wavelengthNm) + " nm"
                                  : TranslatedUtf8(LightSourceItem(curve.source).text);
    // Lengths are kept in metres: a d of 0.00025 reads as 0.25 mm.
    return {light, "M = " + FloatToStr(s.M), "d = " + FloatToStr(s.d * 1e3) + " mm",
            "p = " + FloatToStr(s.p * 1e6) + " µm", "D = " + FloatToStr(s.D) + " m"};
}

std::string CurveParametersLine(const TCurve &curve) {
    std::string line;
    for (const std::string &parameter : CurveParameters(curve))
        line += (line.empty() ? "" : ", ") + parameter;
    return line;
}

std::string CurvesCaption(const TCurveDocument &document) {
    std::string caption;
    if (const TCurve *live = document.Live())
        caption = Translated(UiText("CurveParameters", "aktuální: %1"))
                      .arg(QString::fromStdString(CurveParametersLine(*live)))
                      .toStdString();
    if (const TCurve *held = document.Held())
        caption += "\n" + Translated(UiText("CurveParameters", "fixováno: %1"))
                              .arg(QString::fromStdString(CurveParametersLine(*held)))
                              .toStdString();
    return caption;
}
