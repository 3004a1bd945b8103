#include "ResolvingPower.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

// d = 0,1 mm, D = 2 m: the sodium pair's first order at 11,8 mm, the second at 23,6 mm.
TSetup Grating(double M) {
    return TSetup{2.0, M, 0.1e-3, 0.0, 10e-6};
}

} // namespace

class ResolvingPowerTest : public QObject {
    Q_OBJECT
private slots:
    // The sodium doublet needs 589,2935 / 0,597 = 987,1: 987 apertures do not resolve it in
    // the first order, 988 do; the second order needs half as many.
    void sodiumDoubletByRayleigh_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("987") << 987.0 << false << true;
        QTest::newRow("988") << 988.0 << true << true;
        QTest::newRow("493") << 493.0 << false << false;
        QTest::newRow("494") << 494.0 << false << true;
    }
    void sodiumDoubletByRayleigh() {
        QFETCH(double, M);
        QFETCH(bool, first);
        QFETCH(bool, second);
        const auto facts = ResolvingPowerFacts(TLightSource::SodiumLamp, Grating(M), -0.03, 0.03);
        QVERIFY(facts);
        QVERIFY(std::abs(facts->needed - 987.091) < 0.001);
        QCOMPARE(facts->orders.size(), std::size_t(2)); // the third order lies at 35 mm
        QCOMPARE(facts->orders[0].order, 1);
        QCOMPARE(facts->orders[0].R, M);
        QCOMPARE(facts->orders[0].resolved, first);
        QCOMPARE(facts->orders[1].R, 2 * M);
        QCOMPARE(facts->orders[1].resolved, second);
    }

    // The closest pair of mercury's lines is its yellow doublet, 576,96 and 579,07 nm; a
    // range on one side of the axis holds the orders whose maximum falls on it.
    void closestPairAndTheOrdersOnScreen() {
        const auto facts = ResolvingPowerFacts(TLightSource::MercuryLamp, Grating(100), 0.020, 0.030);
        QVERIFY(facts);
        QCOMPARE(facts->shorter.wavelengthNm, 576.96);
        QCOMPARE(facts->longer.wavelengthNm, 579.07);
        QCOMPARE(facts->orders.size(), std::size_t(1));
        QCOMPARE(facts->orders[0].order, 2); // at 23,2 mm
    }

    // A laser has no pair of lines, white light no separate lines at all.
    void noPairWithoutSeparateLines() {
        QVERIFY(!ResolvingPowerFacts(TLightSource::HeNeLaser, Grating(1000), -1, 1));
        QVERIFY(!ResolvingPowerFacts(TLightSource::Slider, Grating(1000), -1, 1));
        QVERIFY(!ResolvingPowerFacts(TLightSource::Incandescent, Grating(1000), -1, 1));
    }

    // p = d / 2: the single aperture's minima fall on the even orders, which are missing.
    void missingOrdersAreMarked() {
        TSetup setup = Grating(1000);
        setup.p = setup.d / 2;
        const auto facts = ResolvingPowerFacts(TLightSource::SodiumLamp, setup, -0.05, 0.05);
        QVERIFY(facts);
        QCOMPARE(facts->orders.size(), std::size_t(3));
        QCOMPARE(facts->orders[0].missing, false);
        QCOMPARE(facts->orders[1].missing, true);
        QCOMPARE(facts->orders[2].missing, false);
    }
};

REGISTER_TEST(ResolvingPowerTest);
#include "ResolvingPowerTest.moc"
