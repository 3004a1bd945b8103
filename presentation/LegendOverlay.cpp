/*
 * Rebuilds both legends from the document, the live curve's entry before the held one's. The
 * entries are made anew for each chart because a series' colour is asked for per chart.
 */
#include "LegendOverlay.h"

#include "Chart.h"
#include "CurveDocument.h"
#include "CurveParameters.h"
#include "PlotCurve.h"
#include "TranslatedText.h"

void ShowLegend(const TCurveDocument &document, const TPlotTargets &targets) {
    const bool on = document.Tools().IsOn(TTool::Legend);
    for (const auto &[chart, chartView] : targets.Charts()) {
        std::vector<TChartLegendEntry> entries;
        if (on) {
            if (const TCurve *live = document.Live())
                entries.push_back({CurveSeriesColour(document, TCurveRole::Live, chart),
                                   QString::fromStdString(CurveParametersLine(*live))});
            if (const TCurve *held = document.Held())
                entries.push_back({CurveSeriesColour(document, TCurveRole::Held, chart),
                                   Translated(UiText("LegendOverlay", "%1 (fixováno)"))
                                       .arg(QString::fromStdString(CurveParametersLine(*held)))});
        }
        // With the tool off or no curve drawn the list is empty, and it replaces the earlier
        // entries.
        chart.SetLegend(std::move(entries));
    }
}
