#include "NearFieldIntensity.h"
#include "FuzzyCompare.h"
#include "Intensity.h"
#include "MixedLightIntensity.h"
#include "PointWorkers.h"
#include "TestRegistry.h"

#include <QTest>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>

Q_DECLARE_METATYPE(TSetup)
Q_DECLARE_METATYPE(TLightSource)

namespace {

constexpr double Pi = std::numbers::pi;

TScreenRange RangeMm(double fromMm, double toMm, double N) {
    return TScreenRange{fromMm * 1e-3, toMm * 1e-3, N, (toMm - fromMm) * 1e-3 / N};
}

// The Fresnel number of the whole row, (W/2)² / (λD) with W = (M − 1) d + p.
double RowFresnelNumber(const TSetup &s, double lambda) {
    const double W = (s.M - 1.0) * s.d + s.p;
    return W * W / 4.0 / (lambda * s.D);
}

// The far-field curve the program draws for the light.
std::unique_ptr<TIntensityTable> FarField(const TSetup &s, const std::vector<TSpectralLine> &lines,
                                          const TScreenRange &range) {
    auto table = std::make_unique<TIntensityTable>();
    ComputeMixedLightIntensity(s, lines, range, *table);
    return table;
}

std::unique_ptr<TIntensityTable> NearField(const TSetup &s, const std::vector<TSpectralLine> &lines,
                                           const TIntensityTable &positions) {
    auto table = std::make_unique<TIntensityTable>();
    const bool done = ComputeNearFieldIntensity(s, lines, positions, *table);
    return done ? std::move(table) : nullptr;
}

// The field behind the row at x for one wavelength, integrated numerically: Simpson's rule
// over each aperture of exp(iπ(ξ − x)² / (λD)), the Fresnel approximation's kernel, with
// steps a small fraction of the fastest oscillation's period.
double IntensityByQuadrature(const TSetup &s, double lambda, double x) {
    std::complex<double> field = 0.0;
    constexpr int Steps = 20000; // even
    for (int j = 0; j < static_cast<int>(s.M); ++j) {
        const double left = (j - (s.M - 1.0) / 2.0) * s.d - s.p / 2.0;
        const double h = s.p / Steps;
        std::complex<double> sum = 0.0;
        for (int k = 0; k <= Steps; ++k) {
            const double u = left + k * h - x;
            const double weight = k == 0 || k == Steps ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
            sum += weight * std::polar(1.0, Pi * u * u / (lambda * s.D));
        }
        field += sum * (h / 3.0);
    }
    return std::norm(field);
}

// The largest value over the points whose position lies within [fromMm, toMm].
double LargestIn(const TIntensityTable &table, double fromMm, double toMm) {
    double largest = 0.0;
    for (std::size_t i = 0; i < table.count; ++i)
        if (table.x[i] >= fromMm * 1e-3 && table.x[i] <= toMm * 1e-3)
            largest = std::max(largest, table.I[i]);
    return largest;
}

double SmallestIn(const TIntensityTable &table, double fromMm, double toMm) {
    double smallest = 1.0;
    for (std::size_t i = 0; i < table.count; ++i)
        if (table.x[i] >= fromMm * 1e-3 && table.x[i] <= toMm * 1e-3)
            smallest = std::min(smallest, table.I[i]);
    return smallest;
}

// Two apertures 1 mm wide, 5 mm apart, 10 cm before the screen: each aperture's own Fresnel
// number (p/2)² / (λD) is 4.6, so the screen shows their shadows.
const TSetup CloseYoung{0.1, 2.0, 5e-3, 546e-9, 1e-3};

} // namespace

class NearFieldIntensityTest : public QObject {
    Q_OBJECT
private slots:
    // Where the far field holds (the row's Fresnel number below 0.01) the normalised near
    // field lies within 1 % of the normalised far-field curve at every point of a range of a
    // few fringes, for one wavelength and for lamps of several lines, whose lines weigh in
    // the two sums alike.
    void agreesWithTheFarFieldWhereItHolds_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<TLightSource>("source");
        QTest::addColumn<double>("rangeMm");
        // clang-format off
        QTest::newRow("Young, 546 nm") << TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6} << TLightSource::Slider << 30.0;
        QTest::newRow("one aperture") << TSetup{1.0, 1.0, 0.1e-3, 546e-9, 50e-6} << TLightSource::Slider << 40.0;
        QTest::newRow("five apertures") << TSetup{5.0, 5.0, 50e-6, 546e-9, 10e-6} << TLightSource::Slider << 150.0;
        QTest::newRow("Young, sodium") << TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6} << TLightSource::SodiumLamp << 30.0;
        QTest::newRow("three, mercury") << TSetup{4.0, 3.0, 0.1e-3, 546e-9, 20e-6} << TLightSource::MercuryLamp << 60.0;
        // clang-format on
    }
    void agreesWithTheFarFieldWhereItHolds() {
        QFETCH(TSetup, setup);
        QFETCH(TLightSource, source);
        QFETCH(double, rangeMm);
        const std::vector<TSpectralLine> lines = SourceLines(source, setup.lambda * 1e9);
        for (const TSpectralLine &line : lines)
            QVERIFY(RowFresnelNumber(setup, line.wavelengthNm * 1e-9) < 0.01);
        const auto far = FarField(setup, lines, RangeMm(-rangeMm, rangeMm, 4000));
        const auto near = NearField(setup, lines, *far);
        QVERIFY(near);
        QCOMPARE(near->count, far->count);
        double largestDifference = 0.0;
        for (std::size_t i = 0; i < far->count; ++i) {
            QCOMPARE(near->x[i], far->x[i]);
            QCOMPARE(near->theta[i], far->theta[i]);
            largestDifference = std::max(largestDifference, std::abs(near->I[i] - far->I[i]));
        }
        QVERIFY2(largestDifference <= 0.01, qPrintable(QString::number(largestDifference)));
    }

    // Close behind two wide apertures the screen shows their two bright shadows with a dark
    // gap between them and darkness outside; the far-field curve shows none of that, its
    // light gathered around the axis.
    void closeBehindTheRowItShowsTheShadows() {
        const std::vector<TSpectralLine> lines = SourceLines(TLightSource::Slider, 546.0);
        const auto far = FarField(CloseYoung, lines, RangeMm(-6.0, 6.0, 2400));
        const auto near = NearField(CloseYoung, lines, *far);
        QVERIFY(near);
        for (const double centre : {-2.5, 2.5}) {
            QVERIFY(SmallestIn(*near, centre - 0.25, centre + 0.25) > 0.3);
            QVERIFY(LargestIn(*far, centre - 0.25, centre + 0.25) < 0.01);
        }
        QVERIFY(LargestIn(*near, -1.0, 1.0) < 0.02);
        QVERIFY(LargestIn(*near, -6.0, -4.0) < 0.02);
        QVERIFY(LargestIn(*near, 4.0, 6.0) < 0.02);
        QCOMPARE(LargestIn(*far, -0.1, 0.1), 1.0);
    }

    // The near field against the Fresnel integral done numerically, at points in the shadows,
    // on their edges, between and outside them.
    void agreesWithNumericalIntegration() {
        const std::vector<TSpectralLine> lines = SourceLines(TLightSource::Slider, 546.0);
        const auto far = FarField(CloseYoung, lines, RangeMm(-6.0, 6.0, 120));
        const auto near = NearField(CloseYoung, lines, *far);
        QVERIFY(near);
        double largest = 0.0;
        std::vector<double> byQuadrature(far->count);
        for (std::size_t i = 0; i < far->count; ++i) {
            byQuadrature[i] = IntensityByQuadrature(CloseYoung, 546e-9, far->x[i]);
            largest = std::max(largest, byQuadrature[i]);
        }
        for (std::size_t i = 0; i < far->count; ++i)
            QVERIFY_NEAR(near->I[i], byQuadrature[i] / largest, 1e-9);
    }

    // A stop requested before or during the computation ends it unfinished. Unstopped, the
    // reports never pass the points' count and reach it, and the workers' table is the
    // calling thread's.
    void stopsWhenAskedAndReportsProgress_data() {
        QTest::addColumn<bool>("onWorkers");
        QTest::newRow("calling thread") << false;
        QTest::newRow("workers") << true;
    }
    void stopsWhenAskedAndReportsProgress() {
        QFETCH(bool, onWorkers);
        TPointWorkers workers(1);
        TPointWorkers *shared = onWorkers ? &workers : nullptr;
        const std::vector<TSpectralLine> lines = SourceLines(TLightSource::MercuryLamp, 546.0);
        const auto far = FarField(CloseYoung, lines, RangeMm(-6.0, 6.0, 3000));
        TIntensityTable near;

        std::stop_source stoppedBefore;
        stoppedBefore.request_stop();
        QVERIFY(!ComputeNearFieldIntensity(CloseYoung, lines, *far, near,
                                           {stoppedBefore.get_token(), {}}, shared));

        std::stop_source stoppedDuring;
        std::atomic<std::size_t> reported = 0;
        const auto stopAtFirstReport = [&](std::size_t done) {
            reported = std::max(reported.load(), done);
            stoppedDuring.request_stop();
        };
        QVERIFY(!ComputeNearFieldIntensity(CloseYoung, lines, *far, near,
                                           {stoppedDuring.get_token(), stopAtFirstReport}, shared));
        QVERIFY(reported < far->count);

        std::atomic<std::size_t> highest = 0;
        std::atomic<bool> withinCount = true;
        const auto record = [&](std::size_t done) {
            std::size_t before = highest.load();
            while (before < done && !highest.compare_exchange_weak(before, done)) {
            }
            withinCount = withinCount && done <= far->count;
        };
        QVERIFY(ComputeNearFieldIntensity(CloseYoung, lines, *far, near, {{}, record}, shared));
        QCOMPARE(highest.load(), far->count);
        QVERIFY(withinCount);
        const auto alone = NearField(CloseYoung, lines, *far);
        for (std::size_t i = 0; i < far->count; ++i)
            QCOMPARE(near.I[i], alone->I[i]);
    }
};

REGISTER_TEST(NearFieldIntensityTest);
#include "NearFieldIntensityTest.moc"
