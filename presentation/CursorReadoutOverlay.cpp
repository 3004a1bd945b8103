/*
 * Supplies the charts with a function that turns a cursor value into the readout label. The value
 * is first converted to a screen position in metres, from which the millimetres, angle,
 * intensities and order all follow, so both views give the same kind of label.
 */
#include "CursorReadoutOverlay.h"

#include "CurveDocument.h"
#include "CurveReading.h"
#include "PlotCurve.h"
#include "TranslatedText.h"

namespace {

std::string IntensityText(const TCurve &curve, double x) {
    // No intensity at x gives a short notice in place of a number, separately for the live and the
    // held curve.
    const std::optional<double> I = CurveIntensityAt(curve, x);
    return I ? DecimalsText(*I, 4)
             : TranslatedUtf8(UiText("CursorReadoutOverlay", "mimo vypočtený rozsah"));
}

} // namespace

std::string CursorReadoutText(const TCurveDocument &document, TChartView view, double value) {
    const TCurve *live = document.Live();
    if (!live)
        return {};
    const double D = live->setup.D;
    const double x = ScreenPositionOf(value, view, D);
    std::string text = "x = " + DecimalsText(PositionMm(x), 4) + " mm, θ = " +
                       DecimalsText(AngleDegrees(x, D), 4) + "°\nI = " + IntensityText(*live, x);
    if (const TCurve *held = document.Held())
        text += Translated(UiText("CursorReadoutOverlay", " (fixovaná: %1)"))
                    .arg(QString::fromStdString(IntensityText(*held, x)))
                    .toStdString();
    return text + "\nm = " + DecimalsText(OrderAt(*live, x), 2);
}

void ShowCursorReadout(const TCurveDocument &document, const TPlotTargets &targets) {
    const bool on = document.Tools().IsOn(TTool::CursorReadout);
    for (const auto &[chart, chartView] : targets.Charts()) {
        if (!on) {
            // An empty function takes the readout off the chart.
            chart.SetHoverReadout({});
            continue;
        }
        // The document is captured by reference and read at each call, so the label follows later
        // draws; it must outlive the function held by the chart. The view is copied.
        chart.SetHoverReadout([&document, view = chartView](double value) {
            return CursorReadoutText(document, view, value);
        });
    }
}
