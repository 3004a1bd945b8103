/*
 * Puts the two-cursor ruler on both charts while its tool is on and takes it off otherwise. The
 * chart gets a callback instead of a finished text, so RulerText reads the live curve at the time
 * of the call.
 */
#include "RulerOverlay.h"

#include "CurveDocument.h"
#include "CurveReading.h"
#include "PlotCurve.h"
#include "TranslatedText.h"

#include <cmath>

std::string RulerText(const TCurveDocument &document, TChartView view, double a, double b) {
    const TCurve *live = document.Live();
    if (!live)
        return {};
    const double D = live->setup.D;
    // Cursors of either axis become screen positions first, so the rest is the same for both
    // charts.
    const double xa = ScreenPositionOf(a, view, D), xb = ScreenPositionOf(b, view, D);
    const double sineDifference = SineOfScreenAngle(xb, D) - SineOfScreenAngle(xa, D);
    // The wavelength goes from nm to m: d = 0.1 mm, a sine difference of 0.01 and 500 nm give 2
    // fringes.
    const double fringes =
        sineDifference * live->setup.d / (OrderWavelengthNm(*live) * 1e-9);
    return "Δx = " + DecimalsText(std::abs(PositionMm(xb) - PositionMm(xa)), 4) +
           " mm\nΔθ = " + DecimalsText(std::abs(AngleDegrees(xb, D) - AngleDegrees(xa, D)), 4) +
           "°\nΔ(sin θ) = " + DecimalsText(std::abs(sineDifference), 6) + "\n" +
           Translated(UiText("RulerOverlay", "proužků: %1"))
               .arg(QString::fromStdString(DecimalsText(std::abs(fringes), 2)))
               .toStdString();
}

void ShowRuler(const TCurveDocument &document, const TPlotTargets &targets) {
    const bool on = document.Tools().IsOn(TTool::Ruler);
    for (const auto &[chart, chartView] : targets.Charts()) {
        if (!on) {
            chart.SetRuler({});
            continue;
        }
        // The document is held by reference and has to outlive the ruler; the view is copied,
        // because the loop's array is gone after the loop.
        chart.SetRuler([&document, view = chartView](double a, double b) {
            return RulerText(document, view, a, b);
        });
    }
}
