#include "SpanExtremes.h"
#include "TestRegistry.h"

#include <QTest>
#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(TSetup)

namespace {

constexpr double Pi = 3.14159265358979323846;

// The far-field intensity written out once more, from sin(theta) = x / r: the single
// aperture's sinc squared times the array factor's squared quotient (M^2 where the quotient
// is 0/0), over r^2.
double Expected(const TSetup &s, double x) {
    const double r = std::hypot(s.D, x), sine = x / r;
    const double beta = Pi * s.p * sine / s.lambda, half = Pi * s.d * sine / s.lambda;
    const double sinc = beta == 0.0 ? 1.0 : std::sin(beta) / beta;
    const double denominator = std::sin(half);
    const double G = std::abs(denominator) < 1e-12 ? s.M : std::sin(s.M * half) / denominator;
    return sinc * sinc * G * G / (r * r);
}

std::vector<TSpectralLine> OneLine(const TSetup &s) {
    return {{s.lambda * 1e9, 1.0}};
}

// Columns of equal width across [xmin, xmax].
std::vector<TScreenSpan> Columns(double xmin, double xmax, int count) {
    std::vector<TScreenSpan> spans;
    for (int i = 0; i < count; ++i)
        spans.push_back({xmin + (xmax - xmin) * i / count, xmin + (xmax - xmin) * (i + 1) / count});
    return spans;
}

struct TBruteForce {
    double low, high;
};

// A column's extremes by brute force: forty samples per lobe of the array factor.
TBruteForce BruteForce(const TSetup &s, const TScreenSpan &span) {
    const double widest = s.M > 1.0 ? std::max(s.M * s.d, s.p) : s.p;
    const double lobeX = s.lambda / widest * s.D; // near enough the axis
    const int samples = std::max(200, int(40.0 * (span.last - span.first) / lobeX));
    TBruteForce found{Expected(s, span.first), Expected(s, span.first)};
    for (int i = 1; i <= samples; ++i) {
        const double value = Expected(s, span.first + (span.last - span.first) * i / samples);
        found.low = std::min(found.low, value);
        found.high = std::max(found.high, value);
    }
    return found;
}

} // namespace

class SpanExtremesTest : public QObject {
    Q_OBJECT
private slots:
    // In every column the highest value drawn (the interior maximum, else the higher end) is
    // the brute-force maximum within 1 % of the curve's maximum M^2 / D^2, and so is the
    // lowest.
    void extremesMatchBruteForce_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<double>("xmaxMm");
        QTest::addColumn<int>("columns");
        // clang-format off
        QTest::newRow("M = 1000, fine maxima") << TSetup{2.0, 1000.0, 0.1e-3, 546e-9, 10e-6} << 30.0 << 600;
        QTest::newRow("M = 5, side maxima") << TSetup{2.0, 5.0, 0.1e-3, 546e-9, 20e-6} << 30.0 << 600;
        QTest::newRow("M = 5, a lobe or two a column") << TSetup{2.0, 5.0, 0.1e-3, 546e-9, 20e-6} << 30.0 << 23;
        QTest::newRow("M = 20, several lobes a column") << TSetup{2.0, 20.0, 0.1e-3, 546e-9, 20e-6} << 30.0 << 37;
        QTest::newRow("M = 9999, many lobes a column") << TSetup{2.0, 9999.0, 0.02e-3, 405e-9, 10e-6} << 500.0 << 300;
        QTest::newRow("one aperture") << TSetup{2.0, 1.0, 0.1e-3, 633e-9, 50e-6} << 200.0 << 600;
        QTest::newRow("smooth start-up curve") << TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6} << 30.0 << 600;
        // clang-format on
    }
    void extremesMatchBruteForce() {
        QFETCH(TSetup, setup);
        QFETCH(double, xmaxMm);
        QFETCH(int, columns);
        const std::vector<TScreenSpan> spans = Columns(-xmaxMm * 1e-3, xmaxMm * 1e-3, columns);
        const std::vector<TSpanExtremes> extremes =
            InteriorSpanExtremes(setup, OneLine(setup), spans);
        QCOMPARE(extremes.size(), spans.size());
        const double tolerance = 0.01 * setup.M * setup.M / (setup.D * setup.D);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const double left = Expected(setup, spans[i].first), right = Expected(setup, spans[i].last);
            const double high = extremes[i].high ? extremes[i].high->raw : std::max(left, right);
            const double low = extremes[i].low ? extremes[i].low->raw : std::min(left, right);
            const TBruteForce brute = BruteForce(setup, spans[i]);
            if (std::abs(high - brute.high) > tolerance || std::abs(low - brute.low) > tolerance)
                QFAIL(qPrintable(QString("column %1: %2..%3 against %4..%5")
                                     .arg(i).arg(low).arg(high).arg(brute.low).arg(brute.high)));
            for (const auto &point : {extremes[i].low, extremes[i].high})
                if (point) {
                    QVERIFY(spans[i].first < point->x && point->x < spans[i].last);
                    QVERIFY(std::abs(point->raw - Expected(setup, point->x)) <= 1e-3 * tolerance);
                }
        }
    }

    // A principal maximum inside a column is its maximum, at its exact height: the envelope's
    // sinc^2 times M^2 over r^2.
    void principalMaximaAtTheirExactHeight() {
        const TSetup s{2.0, 1000.0, 0.1e-3, 546e-9, 10e-6};
        const std::vector<TSpanPoint> maxima = PrincipalMaxima(s, OneLine(s), -0.03, 0.03);
        QCOMPARE(maxima.size(), std::size_t(5)); // orders -2 to 2
        for (const TSpanPoint &maximum : maxima) {
            const double r = std::hypot(s.D, maximum.x), sine = maximum.x / r;
            const double beta = Pi * s.p * sine / s.lambda;
            const double sinc = beta == 0.0 ? 1.0 : std::sin(beta) / beta;
            const double exact = sinc * sinc * s.M * s.M / (r * r);
            QVERIFY2(std::abs(maximum.raw - exact) <= 1e-4 * exact, qPrintable(QString::number(maximum.x)));
            const double m = std::round(sine * s.d / s.lambda);
            QVERIFY(std::abs(sine - m * s.lambda / s.d) < 1e-9 * s.lambda / s.d);
        }
    }

    // Light of several lines: each line's principal maxima, the sum's value there.
    void everyLinesPrincipalMaxima() {
        const TSetup s{2.0, 500.0, 0.1e-3, 589e-9, 10e-6};
        const std::vector<TSpectralLine> lines{{588.995, 1.0}, {589.592, 0.5}};
        const std::vector<TSpanPoint> maxima = PrincipalMaxima(s, lines, 0.005, 0.015);
        QCOMPARE(maxima.size(), std::size_t(2)); // order 1 of each line
        TSetup longer = s;
        longer.lambda = 589.592e-9;
        const double x = s.D * std::tan(std::asin(longer.lambda / s.d));
        QVERIFY(std::abs(maxima[1].x - x) < 1e-9);
        TSetup shorter = s;
        shorter.lambda = 588.995e-9;
        const double sum = 0.5 * Expected(longer, x) + Expected(shorter, x);
        QVERIFY(std::abs(maxima[1].raw - sum) <= 1e-4 * sum);
    }
};

REGISTER_TEST(SpanExtremesTest);
#include "SpanExtremesTest.moc"
