/*
 * Checks the Czech sentence composed for a chart from a curve document. Each case builds a fixture
 * from a setup, normally draws a range in millimetres, then compares the whole sentence for one
 * view. The separator is global state, so it is set before the text is composed.
 */
#include "ChartDescription.h"
#include "FormatSettings.h"
#include "TestRegistry.h"
#include "ToolsFixture.h"

#include <QTest>

// QFETCH and addColumn carry these types through QVariant, which needs them declared at global
// scope, outside the namespace below.
Q_DECLARE_METATYPE(TSetup)
Q_DECLARE_METATYPE(TChartView)

namespace {

// D, M, d, lambda and p, lengths in metres.
const TSetup StartUp{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};

} // namespace

// What a screen reader hears about a chart: the maxima at D·tan(asin(mλ/d)) (10,920 mm per
// order near the axis at the start-up setup), in the chart's unit, with the decimal comma.
class ChartDescriptionTest : public QObject {
    Q_OBJECT
private slots:
    void init() { FormatSettings.DecimalSeparator = ','; }
    // Runs even after a failed comparison, so the comma cannot leak into later tests of the same
    // process.
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    void describesThePlotAndThePrincipalMaxima_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<double>("fromMm");
        QTest::addColumn<double>("toMm");
        QTest::addColumn<TChartView>("view");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start-up, position")
            << StartUp << -30.0 << 30.0 << TChartView::Position
            << QString::fromUtf8(
                   "Intenzita podle polohy; hlavní maxima v −21,8; −10,9; 0; 10,9; 21,8 mm");
        // The range is still given in millimetres: 30 mm at D 2 m is 0,86°, so order 3 at 0,94°
        // stays out.
        QTest::newRow("start-up, angle (asin 0,00546 = 0,3128°)")
            << StartUp << -30.0 << 30.0 << TChartView::Angle
            << QString::fromUtf8(
                   "Intenzita podle úhlu; hlavní maxima v −0,63; −0,31; 0; 0,31; 0,63 °");
        QTest::newRow("one order inside, off the axis")
            << StartUp << 5.0 << 15.0 << TChartView::Position
            << QString::fromUtf8("Intenzita podle polohy; hlavní maximum v 10,9 mm");
        QTest::newRow("none inside")
            << StartUp << 1.0 << 5.0 << TChartView::Position
            << QString::fromUtf8("Intenzita podle polohy; žádné hlavní maximum v rozsahu");
        // Order 10 would stand at 109,4 mm, beyond the range, which leaves nine orders on each
        // side and the central one.
        QTest::newRow("orders -9 to 9, counted, the outermost at 98,40 mm")
            << StartUp << -100.0 << 100.0 << TChartView::Position
            << QString::fromUtf8("Intenzita podle polohy; 19 hlavních maxim od −98,4 do 98,4 mm");
    }
    void describesThePlotAndThePrincipalMaxima() {
        QFETCH(TSetup, setup);
        QFETCH(double, fromMm);
        QFETCH(double, toMm);
        QFETCH(TChartView, view);
        QFETCH(QString, expected);
        ToolsFixture fixture(setup);
        fixture.Draw(fromMm, toMm, 1500);
        QCOMPARE(ChartDescription(fixture.document, view), expected);
    }

    // No Draw here: the document holds no curve yet.
    void saysWhenNothingIsDrawn() {
        ToolsFixture fixture(StartUp);
        QCOMPARE(ChartDescription(fixture.document, TChartView::Angle),
                 QString::fromUtf8("Intenzita podle úhlu; zatím nic nevykresleno"));
    }

    // The readout's decimal separator, whatever the interface language.
    void followsTheDecimalSeparator() {
        // Overrides the comma from init; only the number changes, the words stay Czech.
        FormatSettings.DecimalSeparator = '.';
        ToolsFixture fixture(StartUp);
        fixture.Draw(5.0, 15.0, 1500);
        QCOMPARE(ChartDescription(fixture.document, TChartView::Position),
                 QString::fromUtf8("Intenzita podle polohy; hlavní maximum v 10.9 mm"));
    }
};

REGISTER_TEST(ChartDescriptionTest);
#include "ChartDescriptionTest.moc"
