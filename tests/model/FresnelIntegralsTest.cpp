#include "FresnelIntegrals.h"
#include "FuzzyCompare.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// C(z) + iS(z) by their power series in long double, term by term:
//   C(z) = Σ (−1)ⁿ (π/2)²ⁿ z⁴ⁿ⁺¹ / ((2n)! (4n+1)),  S(z) = Σ (−1)ⁿ (π/2)²ⁿ⁺¹ z⁴ⁿ⁺³ / ((2n+1)! (4n+3)).
// The terms' cancellation costs a few digits of long double's 19 up to z = 3.
std::complex<double> FresnelBySeries(double z) {
    const long double x = Pi / 2 * z * z; // (π/2) z², the power of each further term
    long double power = z;                // (π/2)ᵏ z²ᵏ⁺¹ / k!, k = 0, 1, 2, …
    long double C = 0, S = 0;
    for (int k = 0; k < 200; ++k) {
        const long double term = power / (2 * k + 1);
        const long double sign = (k / 2) % 2 == 0 ? 1 : -1;
        (k % 2 == 0 ? C : S) += sign * term;
        power *= x / (k + 1);
    }
    return {static_cast<double>(C), static_cast<double>(S)};
}

// C(z) + iS(z) for large z by the asymptotic expansion (Abramowitz & Stegun 7.3.9, 7.3.10,
// 7.3.27, 7.3.28): C = 1/2 + f sin(πz²/2) − g cos(πz²/2), S = 1/2 − f cos(πz²/2) − g sin(πz²/2),
//   f ~ 1/(πz) Σ (−1)ᵐ (1·3·…·(4m−1)) / (πz²)²ᵐ,  g ~ 1/(π²z³) Σ (−1)ᵐ (1·3·…·(4m+1)) / (πz²)²ᵐ,
// each summed up to its smallest term.
std::complex<double> FresnelByAsymptotics(double z) {
    const long double u = Pi * z * z;
    long double f = 0, g = 0, fTerm = 1, gTerm = 1;
    for (int m = 0; m < 60; ++m) {
        f += fTerm;
        g += gTerm;
        const long double nextF = -fTerm * (4 * m + 1) * (4 * m + 3) / (u * u);
        const long double nextG = -gTerm * (4 * m + 3) * (4 * m + 5) / (u * u);
        if (std::abs(nextF) >= std::abs(fTerm))
            break;
        fTerm = nextF;
        gTerm = nextG;
    }
    f /= Pi * z;
    g /= Pi * Pi * z * z * z;
    const long double phase = u / 2;
    const long double C = 0.5L + f * std::sin(phase) - g * std::cos(phase);
    const long double S = 0.5L - f * std::cos(phase) - g * std::sin(phase);
    return {static_cast<double>(C), static_cast<double>(S)};
}

} // namespace

class FresnelIntegralsTest : public QObject {
    Q_OBJECT
private slots:
    // Abramowitz & Stegun, table 7.7, to its seven decimals.
    void publishedValues_data() {
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("S");
        // clang-format off
        QTest::newRow("0.5") << 0.5 << 0.4923442 << 0.0647324;
        QTest::newRow("1")   << 1.0 << 0.7798934 << 0.4382591;
        QTest::newRow("1.5") << 1.5 << 0.4452612 << 0.6975050;
        QTest::newRow("2")   << 2.0 << 0.4882534 << 0.3434157;
        QTest::newRow("2.5") << 2.5 << 0.4574130 << 0.6191818;
        QTest::newRow("3")   << 3.0 << 0.6057208 << 0.4963130;
        QTest::newRow("5")   << 5.0 << 0.5636312 << 0.4991914;
        // clang-format on
    }
    void publishedValues() {
        QFETCH(double, z);
        QFETCH(double, C);
        QFETCH(double, S);
        const std::complex<double> F = FresnelIntegrals(z);
        QVERIFY_NEAR(F.real(), C, 5.1e-8);
        QVERIFY_NEAR(F.imag(), S, 5.1e-8);
    }

    // Against the power series on 0 … 3 and the asymptotic expansion from 4.5 on, which the
    // error function's algorithm shares nothing with: to 2e-15, and for large z to z·ε more,
    // since rounding z's scaled argument moves the phase πz²/2 by up to πz²·ε and the
    // oscillating part, 1/(πz) in size, by z·ε.
    void agreesWithSeriesAndAsymptotics() {
        for (double z = 0.0; z <= 3.0; z += 0.03125) {
            const std::complex<double> F = FresnelIntegrals(z), series = FresnelBySeries(z);
            QVERIFY_NEAR(F.real(), series.real(), 2e-15);
            QVERIFY_NEAR(F.imag(), series.imag(), 2e-15);
        }
        for (double z : {4.5, 5.0, 6.25, 7.0, 10.0, 17.3, 31.6, 100.0, 1000.0, 31622.8}) {
            const std::complex<double> F = FresnelIntegrals(z), far = FresnelByAsymptotics(z);
            const double tolerance = 2e-15 + z * std::numeric_limits<double>::epsilon();
            QVERIFY_NEAR(F.real(), far.real(), tolerance);
            QVERIFY_NEAR(F.imag(), far.imag(), tolerance);
        }
    }

    // F(−z) = −F(z); the limits ±(1 + i)/2, approached to within about 1/(πz), on both sides
    // of the argument beyond which the limit stands in (there without NaN up to infinity).
    void oddWithLimitsOneHalf_data() {
        QTest::addColumn<double>("z");
        // clang-format off
        QTest::newRow("10") << 10.0;
        QTest::newRow("1e3") << 1e3;
        QTest::newRow("1e5") << 1e5;
        QTest::newRow("1e7") << 1e7;
        QTest::newRow("just below where the limit stands in") << 0.99e8;
        QTest::newRow("1e9") << 1e9;
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("largest double") << std::numeric_limits<double>::max();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        // clang-format on
    }
    void oddWithLimitsOneHalf() {
        QFETCH(double, z);
        const std::complex<double> F = FresnelIntegrals(z);
        QCOMPARE(FresnelIntegrals(-z), -F);
        const double distance = std::abs(F - std::complex<double>(0.5, 0.5));
        QVERIFY2(distance <= 1.01 / (std::numbers::pi * z),
                 qPrintable(QString::number(distance, 'g', 17)));
    }
};

REGISTER_TEST(FresnelIntegralsTest);
#include "FresnelIntegralsTest.moc"
