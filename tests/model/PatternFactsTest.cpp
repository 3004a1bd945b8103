#include "PatternFacts.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(TSetup)

namespace {

TSetup StartUp() {
    return {2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
}

} // namespace

class PatternFactsTest : public QObject {
    Q_OBJECT
private slots:
    void spacingAndFirstOrder() {
        const TSetup s = StartUp();
        QVERIFY(std::abs(FringeSpacing(s) - 10.92e-3) < 1e-12);
        const double first = s.D * std::tan(std::asin(s.lambda / s.d));
        QVERIFY(std::abs(*FirstOrderPosition(s) - first) < 1e-12);
        TSetup coarse = s;
        coarse.lambda = 0.2e-3; // longer than d: no first order
        QVERIFY(!FirstOrderPosition(coarse));
    }

    void highestOrder_data() {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<int>("highest");
        QTest::newRow("start-up: 183.15") << 0.1e-3 << 546e-9 << 183;
        QTest::newRow("d / lambda whole: order 2 would run along the screen") << 1.0e-6 << 500e-9 << 1;
        QTest::newRow("lambda > d: only the zeroth") << 0.4e-6 << 500e-9 << 0;
    }
    void highestOrder() {
        QFETCH(double, d);
        QFETCH(double, lambda);
        QFETCH(int, highest);
        QCOMPARE(HighestExistingOrder({2.0, 2.0, d, lambda, d / 4}), (long long)highest);
    }

    // d / p a whole number n: orders +-n, +-2n, ... on the screen; the decimal values a slider
    // gives (0.3 mm over 0.1 mm is not exactly 3 in binary) count.
    void missingOrders_data() {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("xmax");
        QTest::addColumn<QList<long long>>("missing");
        QTest::newRow("d/p = 3, orders to 7") << 0.3e-3 << 0.1e-3 << 0.03 << QList<long long>{-6, -3, 3, 6};
        QTest::newRow("start-up d/p = 10, beyond the range") << 0.1e-3 << 10e-6 << 0.03 << QList<long long>{};
        QTest::newRow("d/p = 2.5: none") << 0.25e-3 << 0.1e-3 << 0.03 << QList<long long>{};
        QTest::newRow("d = p: every order but 0") << 0.1e-3 << 0.1e-3 << 0.025 << QList<long long>{-2, -1, 1, 2};
    }
    void missingOrders() {
        QFETCH(double, d);
        QFETCH(double, p);
        QFETCH(double, xmax);
        QFETCH(QList<long long>, missing);
        const TSetup s{2.0, 5.0, d, 546e-9, p};
        const std::vector<long long> found = MissingOrdersInRange(s, -xmax, xmax, 100);
        QCOMPARE(QList<long long>(found.begin(), found.end()), missing);
        for (long long m : missing)
            QVERIFY(IsMissingOrder(s, m));
        QVERIFY(!IsMissingOrder(s, 0));
    }

    // Of a huge number of missing orders only those nearest the axis, at once.
    void missingOrdersNearestTheAxis() {
        const TSetup s{0.1, 5.0, 1e-3, 10e-9, 1e-3}; // every order but 0, 10^5 to each side
        const std::vector<long long> found = MissingOrdersInRange(s, -5.0, 1.0, 5);
        QCOMPARE(QList<long long>(found.begin(), found.end()), (QList<long long>{-2, -1, 1, 2, 3}));
        const std::vector<long long> oneSide = MissingOrdersInRange(s, 0.0005, 1.0, 3);
        QCOMPARE(QList<long long>(oneSide.begin(), oneSide.end()), (QList<long long>{500, 501, 502})); // order m at m µm
    }

    // N_F = (W/2)^2 / (lambda D), W = (M - 1) d + p.
    void fresnelNumber_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("validity");
        QTest::newRow("start-up: 0.00277") << StartUp() << 0.055e-3 * 0.055e-3 / (546e-9 * 2.0)
                                           << int(TFarFieldValidity::Holds);
        QTest::newRow("two apertures 5 mm apart at 0.1 m")
            << TSetup{0.1, 2.0, 5e-3, 500e-9, 1e-3} << 3e-3 * 3e-3 / (500e-9 * 0.1)
            << int(TFarFieldValidity::Fails);
        QTest::newRow("0.5: roughly") << TSetup{1.0, 1.0, 1e-3, 500e-9, 1e-3} << 0.5
                                      << int(TFarFieldValidity::Roughly);
    }
    void fresnelNumber() {
        QFETCH(TSetup, setup);
        QFETCH(double, number);
        QFETCH(int, validity);
        QVERIFY(std::abs(FresnelNumber(setup) - number) <= 1e-12 * number);
        QCOMPARE(int(FarFieldValidity(FresnelNumber(setup))), validity);
    }

    // A principal maximum is lambda D / (M d) wide (0.011 mm at M = 1000); steps longer than a
    // quarter of it undersample.
    void undersampling() {
        TSetup s{2.0, 1000.0, 0.1e-3, 546e-9, 10e-6};
        QVERIFY(std::abs(PrincipalMaximumWidth(s) - 0.01092e-3) < 1e-12);
        QVERIFY(Undersampled(s, 0.06 / 1500));
        QVERIFY(!Undersampled(s, 0.002e-3));
        QVERIFY(!Undersampled(StartUp(), 0.06 / 1500));
        TSetup single{2.0, 1.0, 0.1e-3, 546e-9, 50e-6}; // the central maximum, lambda D / p
        QVERIFY(std::abs(PrincipalMaximumWidth(single) - 21.84e-3) < 1e-12);
    }

    void apertureWarnings() {
        QVERIFY(!AperturesOverlap(StartUp()));
        QVERIFY(AperturesOverlap({2.0, 2.0, 10e-6, 546e-9, 20e-6}));
        QVERIFY(!AperturesOverlap({2.0, 1.0, 10e-6, 546e-9, 20e-6})); // one aperture
        QVERIFY(!ApertureComparableToWavelength(StartUp()));
        QVERIFY(ApertureComparableToWavelength({2.0, 2.0, 0.1e-3, 546e-9, 2e-6}));
    }
};

REGISTER_TEST(PatternFactsTest);
#include "PatternFactsTest.moc"
