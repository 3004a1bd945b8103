/*
 * Builds one sentence about a chart for a screen reader: what is plotted, then where the principal
 * maxima lie. The maxima are computed from the live curve's setup and the ends of its table, not
 * searched for in the intensities. Their number picks the wording: none, one, a full list, or a
 * count with the two outermost positions.
 */
#include "ChartDescription.h"

#include "CurveDocument.h"
#include "CurveReading.h"
#include "OrderPositions.h"
#include "TranslatedText.h"

#include <QStringList>
#include <cmath>

namespace {

// With the view's decimals (a tenth of a millimetre, a hundredth of a degree) and the
// program's decimal separator, a whole number without its decimals ("0", not "0,0") and a
// true minus sign for the reader.
QString MaximumText(double value, TChartView view) {
    const int decimals = view == TChartView::Position ? 1 : 2;
    const double scale = std::pow(10.0, decimals);
    // Rounds in whole steps of the last decimal, so that wholeness can be tested exactly. In the
    // position view 12.04 becomes 120 steps and reads "12", while 12.06 becomes 121 steps and
    // keeps its decimal; -0.04 rounds to zero steps and loses its sign.
    const double steps = std::round(value * scale);
    const double rounded = steps == 0.0 ? 0.0 : steps / scale; // no "-0"
    const bool whole = std::fmod(steps, scale) == 0.0;
    QString text = QString::fromStdString(DecimalsText(rounded, whole ? 0 : decimals));
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

QString PlottedText(TChartView view) {
    return view == TChartView::Position
               ? Translated(UiText("ChartDescription", "Intenzita podle polohy"))
               : Translated(UiText("ChartDescription", "Intenzita podle úhlu"));
}

QString UnitText(TChartView view) {
    return view == TChartView::Position ? QStringLiteral("mm") : QStringLiteral("°");
}

QString MaximaText(const TCurve &curve, TChartView view) {
    const TIntensityTable &table = *curve.table;
    TSetup setup = curve.setup;
    // Works on a copy of the setup, whose wavelength in metres is replaced by the one the orders
    // are counted with.
    setup.lambda = OrderWavelengthNm(curve) * 1e-9;
    // Reads the first and last table entries, so the table must not be empty; ChartDescription
    // checks this beforehand.
    const std::vector<TOrderMark> marks = OrderMarks(setup, table.x[0], table.x[table.count - 1]);
    if (marks.empty())
        return Translated(UiText("ChartDescription", "žádné hlavní maximum v rozsahu"));
    QStringList positions;
    for (const TOrderMark &mark : marks)
        positions << MaximumText(view == TChartView::Position ? mark.positionMm : mark.angleDegrees,
                                 view);
    // Eleven positions are still listed one by one; from twelve on the count and the outermost two
    // stand for them. The count fills %1 first, then the three strings fill %2 to %4 together.
    if (positions.size() > static_cast<qsizetype>(DescribedMaximaLimit))
        return Translated(UiText("ChartDescription", "%1 hlavních maxim od %2 do %3 %4"))
            .arg(positions.size())
            .arg(positions.front(), positions.back(), UnitText(view));
    if (positions.size() == 1)
        return Translated(UiText("ChartDescription", "hlavní maximum v %1 %2"))
            .arg(positions.front(), UnitText(view));
    return Translated(UiText("ChartDescription", "hlavní maxima v %1 %2"))
        .arg(positions.join(QStringLiteral("; ")), UnitText(view));
}

} // namespace

QString ChartDescription(const TCurveDocument &document, TChartView view) {
    const TCurve *live = document.Live();
    // The charts plot from the second point on, so a table with fewer than two points has nothing
    // drawn.
    if (!live || live->table->count < 2)
        return Translated(UiText("ChartDescription", "%1; zatím nic nevykresleno"))
            .arg(PlottedText(view));
    return QStringLiteral("%1; %2").arg(PlottedText(view), MaximaText(*live, view));
}
