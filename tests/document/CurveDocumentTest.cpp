#include "CurveDocument.h"
#include "Intensity.h"
#include "MixedLightIntensity.h"
#include "TestRegistry.h"

#include <QTest>
#include <memory>

namespace {

// A request the model's checks accepted: the start-up setup at a wavelength, over a range.
TDrawRequest Request(double nm, double xminMm = -30, double xmaxMm = 30, double N = 1500) {
    TDrawRequest request;
    request.setup = TSetup{2.0, 2.0, 0.1e-3, nm * 1e-9, 10e-6};
    request.wavelengthNm = nm;
    const double xmin = xminMm * 0.001, xmax = xmaxMm * 0.001;
    request.range = TScreenRange{xmin, xmax, N, (xmax - xmin) / N};
    return request;
}

// A draw of the sequence: its wavelength, whether "Fixuj" was ticked.
struct TStep {
    int nm;
    bool hold;
};

} // namespace

Q_DECLARE_METATYPE(QList<TStep>)
Q_DECLARE_METATYPE(TLightSource)

class CurveDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void emptyBeforeTheFirstDraw() {
        const TCurveDocument document;
        QVERIFY(!document.Live());
        QVERIFY(!document.Held());
        QVERIFY(!document.BlackOnly());
        for (TTool tool : AllTools)
            QVERIFY(!document.Tools().IsOn(tool));
    }

    // The live curve is the last draw's; the held one is the curve that was live when
    // "Fixuj" was first used for a draw, until a draw without it.
    void holdKeepsTheCurveLiveBeforeIt_data() {
        QTest::addColumn<QList<TStep>>("steps");
        QTest::addColumn<int>("heldNm"); // 0: nothing held
        // clang-format off
        QTest::newRow("one draw") << QList<TStep>{{546, false}} << 0;
        QTest::newRow("redraw without hold") << QList<TStep>{{546, false}, {650, false}} << 0;
        QTest::newRow("hold after a draw") << QList<TStep>{{546, false}, {650, true}} << 546;
        QTest::newRow("further draws with hold keep the first") << QList<TStep>{{546, false}, {650, true}, {700, true}} << 546;
        QTest::newRow("a draw without hold lets it go") << QList<TStep>{{546, false}, {650, true}, {450, false}} << 0;
        QTest::newRow("hold again after letting go") << QList<TStep>{{546, false}, {650, true}, {450, false}, {500, true}} << 450;
        QTest::newRow("hold from the first draw: nothing to hold") << QList<TStep>{{546, true}, {650, true}} << 0;
        // clang-format on
    }
    void holdKeepsTheCurveLiveBeforeIt() {
        QFETCH(QList<TStep>, steps);
        QFETCH(int, heldNm);
        TCurveDocument document;
        for (const TStep &step : steps)
            document.Draw(Request(step.nm), step.hold);
        QCOMPARE(document.Live()->wavelengthNm, double(steps.last().nm));
        QCOMPARE(document.LiveDrawnHolding(), steps.last().hold);
        QCOMPARE(document.Held() ? int(document.Held()->wavelengthNm) : 0, heldNm);
    }

    // A held curve keeps its own table and setup while the live one is drawn on another grid.
    void heldCurveKeepsItsOwnTable() {
        TCurveDocument document;
        document.Draw(Request(546, -30, 30, 1500), false);
        const std::array<double, 3> held{document.Live()->table->x[7], document.Live()->table->theta[7],
                                         document.Live()->table->I[7]};
        document.Draw(Request(650, -10, 10, 999), true);
        document.Draw(Request(700, 0, 5, 11), true);
        const TIntensityTable &heldTable = *document.Held()->table;
        QCOMPARE(heldTable.count, std::size_t(1501));
        QCOMPARE((std::array<double, 3>{heldTable.x[7], heldTable.theta[7], heldTable.I[7]}), held);
        QCOMPARE(document.Held()->setup.lambda, 546e-9);
        QCOMPARE(document.Live()->table->count, std::size_t(12));
        QCOMPARE(document.Live()->table->x[0], 0.0);
        QCOMPARE(document.Live()->setup.lambda, 700e-9);
    }

    // "Jen černě" on makes every curve black and every new one; off leaves the drawn curves
    // black until they are drawn again.
    void blackOnlyReachesEveryCurve() {
        TCurveDocument document;
        document.Draw(Request(546), false);
        document.Draw(Request(650), true);
        document.SetBlackOnly(true);
        QVERIFY(document.Live()->blackOnly && document.Held()->blackOnly);
        document.SetBlackOnly(false);
        QVERIFY(document.Live()->blackOnly && document.Held()->blackOnly);
        document.Draw(Request(700), true);
        QVERIFY(!document.Live()->blackOnly);
        QVERIFY(document.Held()->blackOnly);
        document.SetBlackOnly(true);
        document.Draw(Request(500), false);
        QVERIFY(document.Live()->blackOnly);
        QVERIFY(!document.Held());
    }

    // A curve computed elsewhere goes where a draw's would and takes the black-only state.
    void acceptedCurveTakesTheDrawsPlace() {
        TCurveDocument document;
        document.Draw(Request(546), false);
        document.SetBlackOnly(true);
        TCurve curve;
        curve.wavelengthNm = 632.8;
        document.Accept(std::move(curve), true);
        QCOMPARE(document.Live()->wavelengthNm, 632.8);
        QVERIFY(document.Live()->blackOnly);
        QCOMPARE(document.Held()->wavelengthNm, 546.0);
    }

    void toolsAreSetOneByOne() {
        TCurveDocument document;
        document.SetTool(TTool::Envelope, true);
        document.SetTool(TTool::UnitIntensityAxis, true);
        document.SetTool(TTool::UnitIntensityAxis, false);
        for (TTool tool : AllTools)
            QCOMPARE(document.Tools().IsOn(tool), tool == TTool::Envelope);
    }

    // The slider's light gives the designed table and its one line; a source's lines give
    // their sum, and the next draws keep the source until the slider's is chosen again.
    void sourceDecidesTheLight() {
        TCurveDocument document;
        const TDrawRequest request = Request(546);
        auto expected = std::make_unique<TIntensityTable>();
        document.SetSource(TLightSource::SodiumLamp);
        document.Draw(request, false);
        ComputeMixedLightIntensity(request.setup, SourceLines(TLightSource::SodiumLamp, 0),
                                 request.range, *expected);
        QCOMPARE(document.Live()->source, TLightSource::SodiumLamp);
        QCOMPARE(document.Live()->lines.size(), std::size_t(2));
        for (std::size_t i = 0; i < expected->count; ++i)
            QVERIFY(document.Live()->table->I[i] == expected->I[i]);
        document.SetSource(TLightSource::Slider);
        document.Draw(request, true);
        ComputeIntensity(request.setup, request.range, *expected);
        QCOMPARE(document.Live()->lines.size(), std::size_t(1));
        QCOMPARE(document.Live()->lines[0].wavelengthNm, 546.0);
        for (std::size_t i = 0; i < expected->count; ++i)
            QVERIFY(document.Live()->table->I[i] == expected->I[i]);
        QCOMPARE(document.Held()->source, TLightSource::SodiumLamp);
    }
};

REGISTER_TEST(CurveDocumentTest);
#include "CurveDocumentTest.moc"
