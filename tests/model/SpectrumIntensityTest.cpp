#include "SpectrumIntensity.h"
#include "Intensity.h"
#include "PointWorkers.h"
#include "TestRegistry.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(TSetup)

namespace {

TScreenRange RangeMm(double fromMm, double toMm, double N) {
    return TScreenRange{fromMm * 1e-3, toMm * 1e-3, N, (toMm - fromMm) * 1e-3 / N};
}

// The intensity of one wavelength at x, written out from the physics: the single aperture's
// (sin(beta)/beta)^2 with beta = pi p sin(theta') / lambda, sin(theta') = x / r, the array's
// (sin(M delta/2) / sin(delta/2))^2 with delta = 2 pi d sin(theta) / lambda, and the 1/r^2
// fall-off.
double OneWavelength(const TSetup &s, double lambda, double x) {
    const double r = std::hypot(s.D, x);
    const double beta = M_PI * s.p * (x / r) / lambda;
    const double single = beta == 0.0 ? 1.0 : std::pow(std::sin(beta) / beta, 2);
    const double delta = 2.0 * M_PI * s.d * std::sin(std::atan(x / s.D)) / lambda;
    const double half = std::sin(delta / 2.0);
    const double array = std::abs(half) < 1e-300 ? s.M * s.M : std::pow(std::sin(s.M * delta / 2.0) / half, 2);
    return single * array / (r * r);
}

// The local maxima above a tenth of the largest value, as table indices.
std::vector<std::size_t> Peaks(const TIntensityTable &table) {
    std::vector<std::size_t> peaks;
    for (std::size_t i = 1; i + 1 < table.count; ++i)
        if (table.I[i] > 0.1 && table.I[i] >= table.I[i - 1] && table.I[i] > table.I[i + 1])
            peaks.push_back(i);
    return peaks;
}

} // namespace

class SpectrumIntensityTest : public QObject {
    Q_OBJECT
private slots:
    // One line of weight 1 is the designed curve, bit for bit, on one thread and on workers.
    void oneLineIsTheDesignedCurve_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<double>("fromMm");
        QTest::addColumn<double>("toMm");
        QTest::addColumn<double>("N");
        // clang-format off
        QTest::newRow("start-up") << TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6} << -30.0 << 30.0 << 1500.0;
        QTest::newRow("grating, 9999 steps") << TSetup{1.0, 1000.0, 5e-6, 632.8e-9, 2e-6} << -500.0 << 500.0 << 9999.0;
        QTest::newRow("far out: the 1/r fall-off at zero") << TSetup{2.0, 5.0, 0.1e-3, 546e-9, 10e-6} << 1e300 << 1.5e300 << 100.0;
        // clang-format on
    }
    void oneLineIsTheDesignedCurve() {
        QFETCH(TSetup, setup);
        QFETCH(double, fromMm);
        QFETCH(double, toMm);
        QFETCH(double, N);
        const TScreenRange range = RangeMm(fromMm, toMm, N);
        auto designed = std::make_unique<TIntensityTable>();
        auto summed = std::make_unique<TIntensityTable>();
        ComputeIntensity(setup, range, *designed);
        TPointWorkers workers(2);
        for (TPointWorkers *threads : {static_cast<TPointWorkers *>(nullptr), &workers}) {
            ComputeSpectrumIntensity(setup, {{setup.lambda / 1e-9, 1.0}}, range, *summed, threads);
            QCOMPARE(summed->count, designed->count);
            for (std::size_t i = 0; i < designed->count; ++i) {
                QVERIFY(summed->x[i] == designed->x[i]);
                QVERIFY(summed->theta[i] == designed->theta[i]);
                QVERIFY2(summed->I[i] == designed->I[i], qPrintable(QString::number(i)));
            }
        }
    }

    // Several lines: the weighted sum of each wavelength's intensity, normalised to its
    // largest value, against the formula written out point by point.
    void sumOfTheLines_data() {
        QTest::addColumn<TLightSource>("source");
        QTest::newRow("sodium") << TLightSource::SodiumLamp;
        QTest::newRow("mercury") << TLightSource::MercuryLamp;
        QTest::newRow("hydrogen") << TLightSource::HydrogenLamp;
        QTest::newRow("white") << TLightSource::Incandescent;
    }
    void sumOfTheLines() {
        QFETCH(TLightSource, source);
        const TSetup setup{2.0, 5.0, 20e-6, 0.0, 5e-6};
        const std::vector<TSpectralLine> lines = SourceLines(source, 546.0);
        const TScreenRange range = RangeMm(-150, 150, 3000);
        auto table = std::make_unique<TIntensityTable>();
        ComputeSpectrumIntensity(setup, lines, range, *table);
        std::vector<double> direct(table->count);
        for (std::size_t i = 0; i < table->count; ++i)
            for (const TSpectralLine &line : lines)
                direct[i] += line.weight * OneWavelength(setup, line.wavelengthNm * 1e-9, table->x[i]);
        const double largest = *std::max_element(direct.begin(), direct.end());
        for (std::size_t i = 0; i < table->count; ++i)
            QVERIFY2(std::abs(table->I[i] - direct[i] / largest) < 1e-9,
                     qPrintable(QString("%1: %2 against %3").arg(i).arg(table->I[i]).arg(direct[i] / largest)));
    }

    // The sodium doublet in the first order (d = 0,1 mm, D = 2 m): 1000 apertures show its two
    // maxima with a dip between them (a shallow one: the lines are 2 : 1 and just past
    // Rayleigh's limit of 987 apertures), 400 apertures a single maximum.
    void sodiumDoubletNeedsEnoughApertures_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<int>("peaks");
        QTest::newRow("1000 apertures: resolved") << 1000.0 << 2;
        QTest::newRow("400 apertures: one maximum") << 400.0 << 1;
    }
    void sodiumDoubletNeedsEnoughApertures() {
        QFETCH(double, M);
        QFETCH(int, peaks);
        const TSetup setup{2.0, M, 0.1e-3, 0.0, 10e-6};
        auto table = std::make_unique<TIntensityTable>();
        ComputeSpectrumIntensity(setup, SourceLines(TLightSource::SodiumLamp, 0), RangeMm(11.75, 11.84, 9999), *table);
        const std::vector<std::size_t> found = Peaks(*table);
        QCOMPARE(int(found.size()), peaks);
        if (peaks == 2) {
            const double dip = *std::min_element(table->I.begin() + found[0], table->I.begin() + found[1]);
            const double weaker = std::min(table->I[found[0]], table->I[found[1]]);
            QVERIFY2(dip < 0.98 * weaker, qPrintable(QString("dip %1, weaker maximum %2").arg(dip).arg(weaker)));
        }
    }
};

REGISTER_TEST(SpectrumIntensityTest);
#include "SpectrumIntensityTest.moc"
