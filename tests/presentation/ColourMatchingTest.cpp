#include "ColourMatching.h"
#include "FuzzyCompare.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

// Wyman, Sloan and Shirley's multi-lobe fit of the CIE 1931 functions (2013): a sum of
// piecewise Gaussians, g(l; mu, s1, s2) with s1 below the peak and s2 above it.
double Lobe(double l, double mu, double below, double above) {
    const double t = (l - mu) / (l < mu ? below : above);
    return std::exp(-0.5 * t * t);
}

TXyz AnalyticFit(double l) {
    return {1.056 * Lobe(l, 599.8, 37.9, 31.0) + 0.362 * Lobe(l, 442.0, 16.0, 26.7) -
                0.065 * Lobe(l, 501.1, 20.4, 26.2),
            0.821 * Lobe(l, 568.8, 46.9, 40.5) + 0.286 * Lobe(l, 530.9, 16.3, 31.1),
            1.217 * Lobe(l, 437.0, 11.8, 36.0) + 0.681 * Lobe(l, 459.0, 26.0, 13.8)};
}

} // namespace

class ColourMatchingTest : public QObject {
    Q_OBJECT
private slots:
    void knownValues_data() {
        QTest::addColumn<double>("nm");
        QTest::addColumn<double>("X");
        QTest::addColumn<double>("Y");
        QTest::addColumn<double>("Z");
        // clang-format off
        QTest::newRow("380, first row") << 380.0 << 0.001368 << 0.000039 << 0.006450;
        QTest::newRow("440: z peak region") << 440.0 << 0.348280 << 0.023000 << 1.747060;
        QTest::newRow("450") << 450.0 << 0.336200 << 0.038000 << 1.772110;
        QTest::newRow("555: y = 1") << 555.0 << 0.512050 << 1.000000 << 0.005750;
        QTest::newRow("600: x peak region") << 600.0 << 1.062200 << 0.631000 << 0.000800;
        QTest::newRow("602.5: halfway") << 602.5 << 1.053900 << 0.598900 << 0.000700;
        QTest::newRow("780, last row") << 780.0 << 0.000042 << 0.000015 << 0.0;
        // clang-format on
    }
    void knownValues() {
        QFETCH(double, nm);
        QFETCH(double, X);
        QFETCH(double, Y);
        QFETCH(double, Z);
        const std::optional<TXyz> xyz = ColourMatching(nm);
        QVERIFY(xyz);
        QVERIFY_NEAR(xyz->X, X, 1e-9);
        QVERIFY_NEAR(xyz->Y, Y, 1e-9);
        QVERIFY_NEAR(xyz->Z, Z, 1e-9);
    }

    // The analytic fit is independent of the table and within 0.025 of every row: a mistyped
    // digit in the table's larger values shows up here.
    void rowsCloseToTheAnalyticFit() {
        for (double nm = 380; nm <= 780; nm += 5) {
            const TXyz table = *ColourMatching(nm);
            const TXyz fit = AnalyticFit(nm);
            QVERIFY2(std::abs(table.X - fit.X) < 0.03 && std::abs(table.Y - fit.Y) < 0.03 &&
                         std::abs(table.Z - fit.Z) < 0.03,
                     qPrintable(QString::number(nm)));
        }
    }

    void invisible_data() {
        QTest::addColumn<double>("nm");
        const double infinity = std::numeric_limits<double>::infinity();
        // clang-format off
        QTest::newRow("300") << 300.0;
        QTest::newRow("just below 380") << std::nextafter(380.0, 0.0);
        QTest::newRow("just above 780") << std::nextafter(780.0, infinity);
        QTest::newRow("900") << 900.0;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        // clang-format on
    }
    void invisible() {
        QFETCH(double, nm);
        QVERIFY(!ColourMatching(nm));
    }
};

REGISTER_TEST(ColourMatchingTest);
#include "ColourMatchingTest.moc"
