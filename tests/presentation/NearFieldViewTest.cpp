#include "NearFieldView.h"
#include "Chart.h"
#include "Colors.h"
#include "CurveDocument.h"
#include "CurveViews.h"
#include "NearFieldIntensity.h"
#include "TestRegistry.h"

#include <QTest>
#include <chrono>
#include <memory>
#include <thread>

Q_DECLARE_METATYPE(TLightSource)

namespace {

// Long enough for any computation of these tests on a slow, loaded machine.
constexpr int ResultTimeoutMs = 60000;

// Two wide apertures close to the screen (D = 0,1 m, d = 5 mm, p = 1 mm, 546 nm), whose near
// field differs clearly from the far field.
const TSetup CloseYoung{0.1, 2.0, 5e-3, 546e-9, 1e-3};
// White light through a thousand apertures at 9 999 points: minutes of computation.
const TSetup LongGrating{2.0, 1000.0, 0.1e-3, 546e-9, 10e-6};

// Two charts as the main window has them, the document and its views, the near field on.
struct NearFieldFixture {
    TChart chart1, chart2;
    TCurveDocument document;
    TCurveViews views{TPlotTargets{chart1, chart2}};

    NearFieldFixture() {
        for (TChart *chart : {&chart1, &chart2})
            AddCurveSeries(*chart);
        document.SetTool(TTool::NearField, true);
    }
    void Draw(const TSetup &setup, TLightSource source, double rangeMm, double N,
              bool hold = false) {
        TDrawRequest request;
        request.setup = setup;
        request.wavelengthNm = setup.lambda * 1e9;
        request.range = TScreenRange{-rangeMm * 1e-3, rangeMm * 1e-3, N, 2 * rangeMm * 1e-3 / N};
        document.SetSource(source);
        document.Draw(request, hold);
        views.ShowDrawnCurve(document);
    }
    void SwitchOff() {
        document.SetTool(TTool::NearField, false);
        views.ShowTools(document);
    }
    const TLineSeries &NearSeries(TChart &chart) { return chart.Series(NearFieldSeriesIndex); }
    bool Shown() { return NearSeries(chart1).Count() > 0 && NearSeries(chart2).Count() > 0; }
};

// The live curve's near field as the model computes it.
std::unique_ptr<TIntensityTable> ExpectedNearField(const TCurveDocument &document) {
    const TCurve &live = *document.Live();
    auto table = std::make_unique<TIntensityTable>();
    ComputeNearFieldIntensity(live.setup, live.lines, *live.table, *table);
    return table;
}

// Both charts' near-field series hold the table's points from the second on, in the chart's
// view, with the live curve's colour and the thin dashed pen.
void VerifyShows(NearFieldFixture &f, const TIntensityTable &expected, int liveSeries) {
    for (TChart *chart : {&f.chart1, &f.chart2}) {
        const TLineSeries &near = f.NearSeries(*chart);
        QCOMPARE(near.Count(), int(expected.count) - 1);
        QCOMPARE(near.SeriesColor(), chart->Series(liveSeries).SeriesColor());
        QCOMPARE(near.Pen(), (TSeriesPen{1, TSeriesLineStyle::Dash}));
        for (int i = 0; i < near.Count(); ++i) {
            const std::size_t at = std::size_t(i) + 1;
            const double x =
                chart == &f.chart1 ? expected.x[at] * 1000 : expected.theta[at] * 57.29577951;
            QCOMPARE(near.XValue(i), x);
            QCOMPARE(near.YValue(i), expected.I[at]);
        }
        QVERIFY(chart->LowerNote().Text().isEmpty());
    }
}

bool ReadsComputing(const TChart &chart) {
    return chart.LowerNote().Text().startsWith(QString::fromUtf8("počítám blízké pole… "));
}

} // namespace

class NearFieldViewTest : public QObject {
    Q_OBJECT
private slots:
    // While it computes, no curve and the note in the lower left corner; then the dashed
    // near field of the live curve in its colour: over a held curve beside it, black with
    // "Jen černě", for a lamp's lines.
    void showsTheNearFieldWhenComputed_data() {
        QTest::addColumn<bool>("hold");
        QTest::addColumn<bool>("blackOnly");
        QTest::addColumn<TLightSource>("source");
        // clang-format off
        QTest::newRow("one wavelength") << false << false << TLightSource::Slider;
        QTest::newRow("beside a held curve") << true << false << TLightSource::Slider;
        QTest::newRow("black only") << false << true << TLightSource::Slider;
        QTest::newRow("mercury lamp") << false << false << TLightSource::MercuryLamp;
        // clang-format on
    }
    void showsTheNearFieldWhenComputed() {
        QFETCH(bool, hold);
        QFETCH(bool, blackOnly);
        QFETCH(TLightSource, source);
        NearFieldFixture f;
        f.document.SetBlackOnly(blackOnly);
        TSetup held = CloseYoung;
        held.d = 3e-3;
        f.Draw(held, TLightSource::HeNeLaser, 6.0, 1200);
        f.Draw(CloseYoung, source, 6.0, 1200, hold);
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            QCOMPARE(chart->LowerNote().Text(), NearFieldProgressText(0));
            QCOMPARE(f.NearSeries(*chart).Count(), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(f.Shown(), ResultTimeoutMs);
        VerifyShows(f, *ExpectedNearField(f.document), hold ? 1 : 0);
        if (blackOnly)
            QCOMPARE(f.NearSeries(f.chart1).SeriesColor(), clBlack);
    }

    // While the computation runs the note gives its progress.
    void noteGivesTheProgress() {
        NearFieldFixture f;
        f.Draw(LongGrating, TLightSource::MercuryLamp, 30.0, 9999);
        QTRY_VERIFY_WITH_TIMEOUT(f.chart1.LowerNote().Text() != NearFieldProgressText(0),
                                 ResultTimeoutMs);
        QVERIFY(ReadsComputing(f.chart1));
        QCOMPARE(f.chart2.LowerNote().Text(), f.chart1.LowerNote().Text());
        QVERIFY(!f.Shown());
    }

    // A newer draw stops the unfinished computation: its near field comes while the older
    // one's would have taken minutes.
    void newerDrawStopsTheUnfinished() {
        NearFieldFixture f;
        f.Draw(LongGrating, TLightSource::Incandescent, 30.0, 9999);
        f.Draw(CloseYoung, TLightSource::Slider, 6.0, 1200);
        QTRY_VERIFY_WITH_TIMEOUT(f.Shown(), ResultTimeoutMs);
        VerifyShows(f, *ExpectedNearField(f.document), 0);
    }

    // A result that arrives after a newer draw is not drawn: the older draw's computation
    // finishes while the GUI thread is busy, and its result waits in the event queue when
    // the newer draw comes.
    void resultOfAnOlderDrawIsDropped() {
        NearFieldFixture f;
        f.Draw(CloseYoung, TLightSource::Slider, 6.0, 1200);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        f.Draw(LongGrating, TLightSource::Incandescent, 30.0, 9999);
        QCoreApplication::processEvents();
        QCOMPARE(f.NearSeries(f.chart1).Count(), 0);
        QVERIFY(ReadsComputing(f.chart1));
    }

    // A draw of the same curve and a change of another tool keep the near field as it is,
    // without computing it again; "Jen černě" makes it black at once.
    void sameCurveKeepsItsNearField() {
        NearFieldFixture f;
        f.Draw(CloseYoung, TLightSource::Slider, 6.0, 1200);
        QTRY_VERIFY_WITH_TIMEOUT(f.Shown(), ResultTimeoutMs);
        const auto expected = ExpectedNearField(f.document);
        f.Draw(CloseYoung, TLightSource::Slider, 6.0, 1200);
        f.document.SetTool(TTool::Envelope, true);
        f.views.ShowTools(f.document);
        VerifyShows(f, *expected, 0);
        f.document.SetBlackOnly(true);
        f.views.ShowBlackOnly(f.document);
        VerifyShows(f, *expected, 0);
        QCOMPARE(f.NearSeries(f.chart2).SeriesColor(), clBlack);
    }

    // Switched off, shown or still computing, nothing is left of it, and no result comes
    // later.
    void switchingOffRemovesIt_data() {
        QTest::addColumn<bool>("waitForTheResult");
        QTest::newRow("shown") << true;
        QTest::newRow("computing") << false;
    }
    void switchingOffRemovesIt() {
        QFETCH(bool, waitForTheResult);
        NearFieldFixture f;
        f.Draw(CloseYoung, TLightSource::Slider, 6.0, 1200);
        if (waitForTheResult)
            QTRY_VERIFY_WITH_TIMEOUT(f.Shown(), ResultTimeoutMs);
        f.SwitchOff();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        QTest::qWait(100);
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            QCOMPARE(f.NearSeries(*chart).Count(), 0);
            QVERIFY(chart->LowerNote().Text().isEmpty());
        }
    }
};

REGISTER_TEST(NearFieldViewTest);
#include "NearFieldViewTest.moc"
