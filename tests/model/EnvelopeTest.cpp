#include "Envelope.h"
#include "FuzzyCompare.h"
#include "Intensity.h"
#include "IntensityFactors.h"
#include "PlotValues.h"
#include "TestRegistry.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

TSetup StartupSetup() {
    return TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
}

TScreenRange Range(double xmin, double xmax, double N) {
    return TScreenRange{xmin, xmax, N, (xmax - xmin) / N};
}

struct TCurveAndEnvelope {
    std::unique_ptr<TIntensityTable> curve = std::make_unique<TIntensityTable>();
    std::unique_ptr<TIntensityTable> envelope = std::make_unique<TIntensityTable>();
};

TCurveAndEnvelope Compute(const TSetup &s, const TScreenRange &range) {
    TCurveAndEnvelope tables;
    ComputeIntensity(s, range, *tables.curve);
    ComputeEnvelopeOfNormalisedCurve(s, *tables.curve, *tables.envelope);
    return tables;
}

// The envelope the long way, for any curve table: M^2 * amplitude^2 at every position,
// divided by the largest raw value of the curve, found again point by point.
void FullEnvelope(const TSetup &s, const TIntensityTable &curve, TIntensityTable &envelope) {
    const TWaveFactors factors = WaveFactors(s);
    double curveMaximum = 0.0;
    for (std::size_t i = 0; i < curve.count; ++i) {
        const TIntensityFactors q = IntensityFactors(s, factors, curve.x[i]);
        curveMaximum = std::max(curveMaximum, RawIntensity(q));
        envelope.x[i] = curve.x[i];
        envelope.theta[i] = curve.theta[i];
        envelope.I[i] = q.amplitude * q.amplitude * (s.M * s.M);
    }
    envelope.count = curve.count;
    for (std::size_t i = 0; i < curve.count; ++i)
        envelope.I[i] = curveMaximum > 0.0 ? envelope.I[i] / curveMaximum : 0.0;
}

// The tables of the current row of a range table: M apertures over xminMm ... xmaxMm in N
// steps, the rest of the start-up setup, which goes to s.
TCurveAndEnvelope ComputeRangeRow(TSetup &s) {
    QFETCH(double, M);
    QFETCH(double, xminMm);
    QFETCH(double, xmaxMm);
    QFETCH(double, N);
    s = StartupSetup();
    s.M = M;
    return Compute(s, Range(xminMm * 1e-3, xmaxMm * 1e-3, N));
}

// Order m's principal maximum, d * sin(theta) = m * lambda.
double PrincipalMaximum(const TSetup &s, int m) {
    return s.D * std::tan(std::asin(m * s.lambda / s.d));
}

} // namespace

class EnvelopeTest : public QObject {
    Q_OBJECT
private slots:
    void neverBelowTheCurve_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("xminMm");
        QTest::addColumn<double>("xmaxMm");
        QTest::addColumn<double>("N");
        // clang-format off
        QTest::newRow("single aperture") << 1.0 << -30.0 << 30.0 << 1500.0;
        QTest::newRow("Young") << 2.0 << -30.0 << 30.0 << 1500.0;
        QTest::newRow("five, wide range") << 5.0 << -200.0 << 200.0 << 9999.0;
        QTest::newRow("fifty") << 50.0 << -30.0 << 30.0 << 9999.0;
        QTest::newRow("Young, off centre") << 2.0 << 12.0 << 20.0 << 500.0;
        QTest::newRow("five, off centre") << 5.0 << 3.0 << 40.0 << 777.0;
        QTest::newRow("fifty, off centre") << 50.0 << -41.0 << -9.5 << 9999.0;
        // clang-format on
    }
    void neverBelowTheCurve() {
        TSetup s;
        const TCurveAndEnvelope t = ComputeRangeRow(s);
        QCOMPARE(t.envelope->count, t.curve->count);
        for (std::size_t i = 0; i < t.curve->count; ++i) {
            QVERIFY(t.envelope->x[i] == t.curve->x[i]);
            QVERIFY(AngleDegreesFromRadians(t.envelope->theta[i]) ==
                    AngleDegrees(t.envelope->x[i], s.D));
            QVERIFY2(t.curve->I[i] <= t.envelope->I[i] * (1 + 1e-12),
                     qPrintable(QString("i=%1 curve=%2 envelope=%3")
                                    .arg(i)
                                    .arg(t.curve->I[i], 0, 'g', 17)
                                    .arg(t.envelope->I[i], 0, 'g', 17)));
        }
    }

    // The shortcut for a normalised curve gives the long way's values bit for bit, an
    // all-zero curve (every point too far out) included.
    void normalisedCurveShortcutIsTheSame_data() {
        neverBelowTheCurve_data();
        // clang-format off
        QTest::newRow("all zero, far out") << 5.0 << 1e300 << 1.5e300 << 100.0;
        // clang-format on
    }
    void normalisedCurveShortcutIsTheSame() {
        TSetup s;
        const TCurveAndEnvelope t = ComputeRangeRow(s);
        const auto full = std::make_unique<TIntensityTable>();
        FullEnvelope(s, *t.curve, *full);
        const TIntensityTable &shortcut = *t.envelope;
        QCOMPARE(shortcut.count, full->count);
        for (std::size_t i = 0; i < shortcut.count; ++i) {
            QVERIFY(shortcut.x[i] == full->x[i]);
            QVERIFY(shortcut.theta[i] == full->theta[i]);
            QVERIFY2(shortcut.I[i] == full->I[i], qPrintable(QString::number(i)));
        }
    }

    // With one aperture the curve is its own envelope: equal bit for bit, which also shows
    // that both are divided by the same maximum.
    void singleApertureIsTheCurve() {
        TSetup s = StartupSetup();
        s.M = 1;
        const TCurveAndEnvelope t = Compute(s, Range(-0.03, 0.02, 1499));
        for (std::size_t i = 0; i < t.curve->count; ++i)
            QVERIFY(t.envelope->I[i] == t.curve->I[i]);
    }

    void touchesAtTheCentralMaximum_data() {
        QTest::addColumn<double>("M");
        QTest::newRow("Young") << 2.0;
        QTest::newRow("five") << 5.0;
        QTest::newRow("fifty") << 50.0;
    }
    void touchesAtTheCentralMaximum() {
        QFETCH(double, M);
        TSetup s = StartupSetup();
        s.M = M;
        const TCurveAndEnvelope t = Compute(s, Range(-0.016, 0.016, 1024));
        QVERIFY(t.curve->x[512] == 0.0);
        QVERIFY(t.curve->I[512] == 1.0);
        QVERIFY(t.envelope->I[512] == 1.0);
    }

    // A narrow range about each principal maximum, its middle points half a step to either
    // side: there the curve has come to within rounding of the envelope. The curve's largest
    // value is near the maximum, so the tolerance is relative to 1.
    void touchesAtTheOtherPrincipalMaxima_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<int>("m");
        // clang-format off
        QTest::newRow("Young, order 1") << 2.0 << 1;
        QTest::newRow("Young, order -2") << 2.0 << -2;
        QTest::newRow("five, order 3") << 5.0 << 3;
        QTest::newRow("fifty, order 1") << 50.0 << 1;
        QTest::newRow("fifty, order -4") << 50.0 << -4;
        // clang-format on
    }
    void touchesAtTheOtherPrincipalMaxima() {
        QFETCH(double, M);
        QFETCH(int, m);
        TSetup s = StartupSetup();
        s.M = M;
        const double x = PrincipalMaximum(s, m);
        const TCurveAndEnvelope t = Compute(s, Range(x - 1e-7, x + 1e-7, 101));
        for (std::size_t i : {std::size_t(50), std::size_t(51)}) {
            QVERIFY(std::abs(t.curve->x[i] - x) < 1.01e-9);
            QVERIFY_NEAR(t.curve->I[i], t.envelope->I[i], 1e-7);
        }
    }

    // Away from the central peak the table's largest value is not a principal maximum, and
    // the envelope, divided by it, rises above 1.
    void exceedsOneBetweenMaxima() {
        const TCurveAndEnvelope t = Compute(StartupSetup(), Range(0.003, 0.008, 500));
        double largest = 0.0;
        for (std::size_t i = 0; i < t.envelope->count; ++i)
            largest = std::max(largest, t.envelope->I[i]);
        QVERIFY2(largest > 1.5, qPrintable(QString::number(largest)));
    }

    void allZeroCurveGivesZeroEnvelope() {
        TSetup s = StartupSetup();
        s.M = 1000;
        const TCurveAndEnvelope t = Compute(s, Range(1e300, 1e301, 1500));
        QCOMPARE(t.envelope->count, std::size_t(1501));
        for (std::size_t i = 0; i < t.envelope->count; ++i) {
            QVERIFY(t.curve->I[i] == 0.0);
            QVERIFY(t.envelope->I[i] == 0.0);
        }
    }

    void envelopeMayReplaceTheCurve() {
        TSetup s = StartupSetup();
        s.M = 5;
        TCurveAndEnvelope t = Compute(s, Range(-0.03, 0.03, 1500));
        ComputeEnvelopeOfNormalisedCurve(s, *t.curve, *t.curve);
        for (std::size_t i = 0; i < t.curve->count; ++i)
            QVERIFY(t.curve->I[i] == t.envelope->I[i]);
    }
};

REGISTER_TEST(EnvelopeTest);
#include "EnvelopeTest.moc"
