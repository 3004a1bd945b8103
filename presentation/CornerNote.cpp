/*
 * Composes the corner note from the live curve and the switched-on tools, and gives both charts
 * the same text. Without a live curve the text is empty.
 */
#include "CornerNote.h"

#include "Chart.h"
#include "CurveDocument.h"
#include "ExactPeaksOverlay.h"
#include "PlotCurve.h"
#include "ResolvingPowerNote.h"
#include "TranslatedText.h"

std::string CornerNoteText(const TCurveDocument &document) {
    const TCurve *live = document.Live();
    if (!live)
        return {};
    std::string text;
    if (document.Tools().IsOn(TTool::ExactPeaks))
        text = TranslatedUtf8(ExactPeaksNote);
    if (!document.Tools().IsOn(TTool::PatternFacts)) {
        const std::string resolving = ResolvingPowerNoteText(*live);
        // The line break goes in only when the exact-peaks note already stands above.
        if (!resolving.empty())
            text += (text.empty() ? "" : "\n") + resolving;
    }
    return text;
}

void ShowCornerNote(const TCurveDocument &document, const TPlotTargets &targets) {
    const QString text = QString::fromStdString(CornerNoteText(document));
    for (const auto &[chart, chartView] : targets.Charts())
        chart.SetNote(text);
}
