/*
 * Checks how PlotCurve turns the document's curves into chart series: which table points are
 * plotted, in which unit, in which series and in what colour. PlotFixture's Draw builds a request,
 * hands it to the document and then plots the result into both charts. The document, the series
 * and sliderColours live as long as the fixture, so a draw's outcome can depend on the draws
 * before it, which the hold and colour tests use. The live curve is in series 0, or in series 1
 * while another is held.
 */
#include "PlotCurve.h"
#include "Chart.h"
#include "Colors.h"
#include "CurveDocument.h"
#include "LightColour.h"
#include "PlotValues.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>

namespace {

// Two charts, as the main window has them, the document and "Fixuj".
struct PlotFixture {
    TChart chart1, chart2;
    TCurveDocument document;
    // Carried from draw to draw: a slider wavelength without a colour band falls back on what
    // earlier slider draws left.
    TSliderSeriesColours sliderColours;
    bool hold = false;
    TSetup setup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};

    // The tests address series 0 and 1 by index, so both charts get their series before the first
    // draw.
    PlotFixture() {
        for (TChart *chart : {&chart1, &chart2})
            AddCurveSeries(*chart);
    }
    // Takes whole nanometres and millimetres and converts them to metres. N counts steps, not
    // points: -30 to 30 mm with N = 1500 gives a step of 0.04 mm.
    void Draw(int wavelengthPosition, double xminMm = -30, double xmaxMm = 30, double N = 1500) {
        setup.lambda = wavelengthPosition * 1e-9;
        TDrawRequest request;
        request.setup = setup;
        request.wavelengthNm = setup.lambda / 1e-9;
        const double xmin = xminMm * 0.001, xmax = xmaxMm * 0.001;
        request.range = TScreenRange{xmin, xmax, N, (xmax - xmin) / N};
        document.Draw(request, hold);
        PlotCurve(document, TPlotTargets{chart1, chart2}, sliderColours);
    }
    // Needs a live curve, so call it only after a draw.
    const TIntensityTable &Table() const { return *document.Live()->table; }
};

} // namespace

class PlotCurveTest : public QObject {
    Q_OBJECT
private slots:
    void firstDrawFillsSeriesZeroOfBoth() {
        PlotFixture f;
        f.Draw(546);
        const TIntensityTable &table = f.Table();
        // 1500 steps have 1501 end points; the series below hold one fewer because the table's
        // first point is not plotted.
        QCOMPARE(table.count, std::size_t(1501));
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            QCOMPARE(chart->Series(0).Count(), 1500);
            QCOMPARE(chart->Series(0).SeriesColor(), clLime);
            QCOMPARE(chart->Series(1).Count(), 0);
        }
        // From index 1 on: millimetres on the first chart, degrees on the second.
        for (int i : {0, 749, 1499}) {
            const double x = table.x[static_cast<std::size_t>(i) + 1];
            QCOMPARE(f.chart1.Series(0).XValue(i), x * 1000);
            QCOMPARE(f.chart2.Series(0).XValue(i), std::atan(x / 2.0) * 57.29577951);
            // QCOMPARE lets doubles differ by about one part in 10^12, so only == can show that
            // the chart's value and AngleDegrees agree to the last bit.
            QVERIFY(f.chart2.Series(0).XValue(i) == AngleDegrees(x, f.setup.D)); // exactly
            QCOMPARE(f.chart1.Series(0).YValue(i), table.I[static_cast<std::size_t>(i) + 1]);
            QCOMPARE(f.chart2.Series(0).YValue(i), table.I[static_cast<std::size_t>(i) + 1]);
        }
    }

    void lowerEndIsNotPlotted() {
        PlotFixture f;
        f.Draw(546, 0, 30, 1500);
        QCOMPARE(f.Table().x[0], 0.0);
        // The first plotted point is one step above the lower end: 30 mm / 1500 = 0.02 mm.
        QCOMPARE(f.chart1.Series(0).XValue(0), 0.03 / 1500 * 1000);
        QVERIFY(f.chart1.Series(0).XValue(0) > 0);
    }

    // Positions so far out that x * 1000 overflows, and an intensity that is not a number,
    // never reach a chart; the finite points around them still do.
    void nonFiniteValuesAreLeftOut() {
        PlotFixture f;
        TCurve curve;
        curve.setup = f.setup;
        curve.wavelengthNm = 546;
        // The table is filled by hand, since a draw would not give such values. The reference
        // serves only until the curve is moved into the document below.
        TIntensityTable &table = *curve.table;
        table.count = 12;
        for (std::size_t i = 0; i < table.count; ++i) {
            // The positions themselves stay finite, at most 6e306 in size; times 1000, even 1e306
            // exceeds the largest double, about 1.8e308. The angles stay finite too, as atan never
            // exceeds a right angle.
            table.x[i] = (static_cast<double>(i) - 6) * 1e306; // only i = 6 stays finite in mm
            table.theta[i] = std::atan(table.x[i] / f.setup.D);
            table.I[i] = 0.5;
        }
        // Point 3 already drops out of the millimetre chart by its position, so the NaN shows its
        // effect in the degree chart alone.
        table.I[3] = std::nan("");
        f.document.Accept(std::move(curve), false);
        PlotCurve(f.document, TPlotTargets{f.chart1, f.chart2}, f.sliderColours);
        QCOMPARE(f.chart1.Series(0).Count(), 1);
        QCOMPARE(f.chart1.Series(0).XValue(0), 0.0);
        QCOMPARE(f.chart2.Series(0).Count(), 10); // i = 1 ... 11 without the NaN at i = 3
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            for (int i = 0; i < chart->Series(0).Count(); ++i) {
                QVERIFY(std::isfinite(chart->Series(0).XValue(i)));
                QVERIFY(std::isfinite(chart->Series(0).YValue(i)));
            }
        }
    }

    void holdKeepsSeriesZeroAndReplacesSeriesOne() {
        PlotFixture f;
        f.Draw(546);
        // Read before the held draws, so that the comparison below can show series 0 kept its
        // values and not just its count.
        const double heldY = f.chart1.Series(0).YValue(300);
        f.hold = true;
        f.Draw(650);
        // A second draw under hold, with another step count: 999 points in series 1 prove that it
        // was replaced, neither appended to nor left from the 650 nm draw.
        f.Draw(700, -20, 20, 999);
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            QCOMPARE(chart->Series(0).Count(), 1500);
            QCOMPARE(chart->Series(0).SeriesColor(), clLime);
            QCOMPARE(chart->Series(1).Count(), 999);
            QCOMPARE(chart->Series(1).SeriesColor(), clRed);
        }
        QCOMPARE(f.chart1.Series(0).YValue(300), heldY);

        // Without hold the next draw goes to series 0 again and series 1 is emptied.
        f.hold = false;
        f.Draw(450);
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            QCOMPARE(chart->Series(0).Count(), 1500);
            QCOMPARE(chart->Series(1).Count(), 0);
        }
    }

    // The wavelengths of a row are drawn in turn on one fixture, and only the colour after the
    // last is checked. This is how a row can set up the colour that a wavelength without a band
    // keeps.
    void colours_data() {
        QTest::addColumn<QList<int>>("wavelengths");
        QTest::addColumn<bool>("blackOnly");
        QTest::addColumn<TColor>("colour");
        // clang-format off
        QTest::newRow("black only") << QList<int>{546} << true << clBlack;
        QTest::newRow("410 keeps the series colour") << QList<int>{650, 410} << false << clRed;
        QTest::newRow("410 on a fresh series keeps its start colour") << QList<int>{410} << false << clRed;
        QTest::newRow("490 turns lime") << QList<int>{411, 490} << false << clLime;
        QTest::newRow("451 highlight") << QList<int>{451} << false << clHighlight;
        // clang-format on
    }
    void colours() {
        QFETCH(QList<int>, wavelengths);
        QFETCH(bool, blackOnly);
        QFETCH(TColor, colour);
        PlotFixture f;
        // Set before the first draw, so PlotCurve itself has to choose black.
        f.document.SetBlackOnly(blackOnly);
        for (int nm : wavelengths)
            f.Draw(nm);
        QCOMPARE(f.chart1.Series(0).SeriesColor(), colour);
        QCOMPARE(f.chart2.Series(0).SeriesColor(), colour);
    }

    // A source's curve takes its spectrum's colour; back on the slider, the designed band's,
    // and a slider wavelength without a band the colour the slider's light left (red at
    // 650 nm, not the sodium lamp's).
    void sourceColour() {
        PlotFixture f;
        f.Draw(650);
        f.document.SetSource(TLightSource::SodiumLamp);
        f.Draw(546);
        // The expected colour is built from the lamp's lines alone, so the 546 nm passed to the
        // draw above must not influence it.
        const TColor sodium =
            StripColour(*SourceColour(SourceLines(TLightSource::SodiumLamp, 0)), 1.0);
        QCOMPARE(f.chart1.Series(0).SeriesColor(), sodium);
        QCOMPARE(f.chart2.Series(0).SeriesColor(), sodium);
        f.document.SetSource(TLightSource::Slider);
        // 410 nm has no band of its own, so it reveals which colour was remembered: red from the
        // 650 nm draw, although the lamp's curve was plotted in between.
        f.Draw(410);
        QCOMPARE(f.chart1.Series(0).SeriesColor(), clRed);
        QCOMPARE(f.chart2.Series(0).SeriesColor(), clRed);
        f.Draw(546);
        QCOMPARE(f.chart1.Series(0).SeriesColor(), clLime);
    }
};

REGISTER_TEST(PlotCurveTest);
#include "PlotCurveTest.moc"
