#include "MixedLightIntensity.h"
#include "Intensity.h"
#include "IntensityFactors.h"
#include "PointWorkers.h"
#include "TestRegistry.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(TSetup)
Q_DECLARE_METATYPE(TLightSource)
Q_DECLARE_METATYPE(TVectorWidth)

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

// The program's k is TwoPi / lambda with its ten-digit 2 pi: the wavelength that has this k
// for the exact 2 pi.
double ProgramWavelength(double nm) {
    return nm * 1e-9 * (2.0 * M_PI / TwoPi);
}

// The local maxima above a tenth of the largest value, as table indices.
std::vector<std::size_t> Peaks(const TIntensityTable &table) {
    std::vector<std::size_t> peaks;
    for (std::size_t i = 1; i + 1 < table.count; ++i)
        if (table.I[i] > 0.1 && table.I[i] >= table.I[i - 1] && table.I[i] > table.I[i + 1])
            peaks.push_back(i);
    return peaks;
}

// How many doubles lie between two of the same sign.
std::int64_t UlpDistance(double a, double b) {
    std::int64_t ia = 0, ib = 0;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return ia > ib ? ia - ib : ib - ia;
}

} // namespace

class MixedLightIntensityTest : public QObject {
    Q_OBJECT
private slots:
    // One line is the designed curve to 1e-12 relative at every point, at both vector widths,
    // on one thread and on workers.
    void oneLineIsTheDesignedCurve_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<double>("fromMm");
        QTest::addColumn<double>("toMm");
        QTest::addColumn<double>("N");
        // clang-format off
        QTest::newRow("start-up") << TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6} << -30.0 << 30.0 << 1500.0;
        QTest::newRow("He-Ne, grating, 9999 steps") << TSetup{1.0, 1000.0, 5e-6, 632.8e-9, 2e-6} << -500.0 << 500.0 << 9999.0;
        QTest::newRow("widest slider range") << TSetup{0.1, 1000.0, 5e-3, 10e-9, 100e-6} << -500.0 << 500.0 << 9999.0;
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
        for (TVectorWidth width : {TVectorWidth::Two, TVectorWidth::Four}) {
            if (!CanUseVectorWidth(width))
                continue;
            for (TPointWorkers *threads : {static_cast<TPointWorkers *>(nullptr), &workers}) {
                ComputeMixedLightIntensity(setup, {{setup.lambda / 1e-9, 1.0}}, range, *summed,
                                         threads, width);
                QCOMPARE(summed->count, designed->count);
                double worst = 0.0;
                for (std::size_t i = 0; i < designed->count; ++i) {
                    QVERIFY(summed->x[i] == designed->x[i]);
                    QVERIFY(summed->theta[i] == designed->theta[i]);
                    if (designed->I[i] != summed->I[i])
                        worst = std::max(worst, std::abs(summed->I[i] / designed->I[i] - 1.0));
                }
                QVERIFY2(worst <= 1e-12, qPrintable(QString::number(worst)));
            }
        }
    }

    // The vectorised factors against the designed scalar ones (FormulaMaths.h's sine) at the
    // same points: a few units in the last place over the sliders' whole ranges, at both widths.
    // Each of the three sines, squared in the intensity, within 3.5 ulp (SLEEF's) and 0.5 ulp
    // (the C library's, which the scalar code calls on a processor without FMA): at most
    // 2 * 3 * 4 = 24 ulp apart. Measured: 12 without FMA, a few with it.
    void kernelWithinAFewUlp_data() {
        QTest::addColumn<TSetup>("setup");
        // clang-format off
        QTest::newRow("start-up") << TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
        QTest::newRow("largest phases") << TSetup{0.1, 1000.0, 5e-3, 10e-9, 1e-3};
        QTest::newRow("smallest phases") << TSetup{10.0, 1.0, 1e-6, 1000e-9, 0.1e-6};
        QTest::newRow("grating in red") << TSetup{2.0, 997.0, 3.3e-3, 700e-9, 0.7e-3};
        // clang-format on
    }
    void kernelWithinAFewUlp() {
        QFETCH(TSetup, setup);
        const TWaveFactors wave = WaveFactors(setup);
        const TLineFactor line{wave.kd, wave.kp, 1.0};
        const std::size_t count = 20001;
        std::vector<double> x(count), sine(count), r(count);
        for (std::size_t i = 0; i < count; ++i) {
            x[i] = (double(i) - 10000.0) * 5e-5; // -0,5 ... 0,5 m
            sine[i] = FormulaSine(ScreenAngle(x[i], setup.D));
            r[i] = ScreenRadius(setup, x[i]);
        }
        for (TVectorWidth width : {TVectorWidth::Two, TVectorWidth::Four}) {
            if (!CanUseVectorWidth(width))
                continue;
            std::vector<double> sum(count, 0.0);
            AddLineIntensities(width, TPointRun{x.data(), sine.data(), r.data(), sum.data(), count},
                               setup.M, &line, 1);
            std::int64_t worst = 0;
            for (std::size_t i = 0; i < count; ++i)
                worst = std::max(worst, UlpDistance(sum[i], RawIntensity(IntensityFactors(setup, wave, x[i]))));
            QVERIFY2(worst <= 24, qPrintable(QString("%1 ulp").arg(worst)));
        }
    }

    // Several lines: the weighted sum of each wavelength's intensity, normalised to its
    // largest value, against the formula written out point by point.
    void sumOfTheLines_data() {
        QTest::addColumn<TLightSource>("source");
        QTest::addColumn<TVectorWidth>("width");
        for (TVectorWidth width : {TVectorWidth::Two, TVectorWidth::Four}) {
            const char *wide = width == TVectorWidth::Two ? "two-wide" : "four-wide";
            if (!CanUseVectorWidth(width))
                continue;
            QTest::addRow("sodium, %s", wide) << TLightSource::SodiumLamp << width;
            QTest::addRow("mercury, %s", wide) << TLightSource::MercuryLamp << width;
            QTest::addRow("hydrogen, %s", wide) << TLightSource::HydrogenLamp << width;
            QTest::addRow("white, %s", wide) << TLightSource::Incandescent << width;
        }
    }
    void sumOfTheLines() {
        QFETCH(TLightSource, source);
        QFETCH(TVectorWidth, width);
        const TSetup setup{2.0, 5.0, 20e-6, 0.0, 5e-6};
        const std::vector<TSpectralLine> lines = SourceLines(source, 546.0);
        const TScreenRange range = RangeMm(-150, 150, 3000);
        auto table = std::make_unique<TIntensityTable>();
        ComputeMixedLightIntensity(setup, lines, range, *table, nullptr, width);
        std::vector<double> direct(table->count);
        for (std::size_t i = 0; i < table->count; ++i)
            for (const TSpectralLine &line : lines)
                direct[i] += line.weight * OneWavelength(setup, line.wavelengthNm * 1e-9, table->x[i]);
        const double largest = *std::max_element(direct.begin(), direct.end());
        for (std::size_t i = 0; i < table->count; ++i)
            QVERIFY2(std::abs(table->I[i] - direct[i] / largest) < 1e-9,
                     qPrintable(QString("%1: %2 against %3").arg(i).arg(table->I[i]).arg(direct[i] / largest)));
    }

    // White light's 165 lines, evenly spaced in wavenumber, through their own kernel: the sum
    // of each line's intensity at the program's k, normalised to its largest value, at both
    // vector widths. The recurrence's roundings shift each phase by a few 1e-15 of itself, and
    // near a principal maximum the array factor's slope grows with M: M * 1e-13 of the largest
    // value, and never less than 1e-12. For 9999 apertures that is 1e-9, where rounding phases
    // of up to 1e5 rad to double costs any computation of them dearly (the sum written out
    // here lies 1.3e-11 from one in long double, the kernel 5.3e-10); for 50 apertures the
    // kernel stays within 2.7e-12, for five and fewer within 3.1e-14.
    void whiteLightIsTheSumOfItsLines_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<double>("fromMm");
        QTest::addColumn<double>("toMm");
        QTest::addColumn<double>("N");
        QTest::addColumn<bool>("throughAxis"); // whether the points include x = 0 exactly
        QTest::addColumn<TVectorWidth>("width");
        struct TRow {
            const char *name;
            TSetup setup;
            double fromMm, toMm, N;
            bool throughAxis;
        };
        // clang-format off
        const TRow rows[] = {
            {"start-up, 1500 steps", {2.0, 2.0, 0.1e-3, 0.0, 10e-6}, -30, 30, 1500, true},
            {"start-up, 9999 steps", {2.0, 2.0, 0.1e-3, 0.0, 10e-6}, -30, 30, 9999, false},
            {"grating of 9999 apertures", {2.0, 9999.0, 0.1e-3, 0.0, 10e-6}, -30, 30, 9999, false},
            {"one aperture", {2.0, 1.0, 0.1e-3, 0.0, 10e-6}, -30, 30, 1500, true},
            {"large angles", {0.1, 5.0, 20e-6, 0.0, 5e-6}, -500, 500, 3000, true},
            {"large angles, 50 apertures", {0.1, 50.0, 20e-6, 0.0, 5e-6}, -500, 500, 3000, true},
            {"p > d, 3 apertures", {2.0, 3.0, 20e-6, 0.0, 50e-6}, -100, 100, 2000, true},
            {"p > d, 10 apertures", {2.0, 10.0, 20e-6, 0.0, 50e-6}, -100, 100, 2000, true},
            {"x = 0 exactly, 4 apertures", {2.0, 4.0, 0.1e-3, 0.0, 10e-6}, -32, 32, 1024, true},
            {"x = 0 exactly, 50 apertures", {2.0, 50.0, 0.1e-3, 0.0, 10e-6}, -32, 32, 1024, true},
            {"x = 0 not a point, 50 apertures", {2.0, 50.0, 0.1e-3, 0.0, 10e-6}, -30.3, 29.7, 1500, false},
        };
        // clang-format on
        for (TVectorWidth width : {TVectorWidth::Two, TVectorWidth::Four}) {
            if (!CanUseVectorWidth(width))
                continue;
            const char *wide = width == TVectorWidth::Two ? "two-wide" : "four-wide";
            for (const TRow &row : rows)
                QTest::addRow("%s, %s", row.name, wide) << row.setup << row.fromMm << row.toMm
                                                      << row.N << row.throughAxis << width;
        }
    }
    void whiteLightIsTheSumOfItsLines() {
        QFETCH(TSetup, setup);
        QFETCH(double, fromMm);
        QFETCH(double, toMm);
        QFETCH(double, N);
        QFETCH(bool, throughAxis);
        QFETCH(TVectorWidth, width);
        const std::vector<TSpectralLine> lines = SourceLines(TLightSource::Incandescent, 546.0);
        auto table = std::make_unique<TIntensityTable>();
        ComputeMixedLightIntensity(setup, lines, RangeMm(fromMm, toMm, N), *table, nullptr, width);
        QCOMPARE(std::find(table->x.begin(), table->x.begin() + table->count, 0.0) !=
                     table->x.begin() + table->count,
                 throughAxis);
        std::vector<double> direct(table->count);
        for (std::size_t i = 0; i < table->count; ++i)
            for (const TSpectralLine &line : lines)
                direct[i] += line.weight * OneWavelength(setup, ProgramWavelength(line.wavelengthNm),
                                                         table->x[i]);
        const double largest = *std::max_element(direct.begin(), direct.end());
        const double tolerance = std::max(1e-12, setup.M * 1e-13);
        double worst = 0.0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < table->count; ++i) {
            const double error = std::abs(table->I[i] - direct[i] / largest);
            if (error > worst) {
                worst = error;
                at = i;
            }
        }
        QVERIFY2(worst <= tolerance,
                 qPrintable(QString("%1 at x = %2 m").arg(worst).arg(table->x[at])));
    }

    // White light far out, where the 1/r fall-off has reached zero: a dark table.
    void whiteLightFarOutIsDark() {
        const TScreenRange range = RangeMm(1e300, 1.5e300, 100);
        auto table = std::make_unique<TIntensityTable>();
        for (TVectorWidth width : {TVectorWidth::Two, TVectorWidth::Four}) {
            if (!CanUseVectorWidth(width))
                continue;
            table->I.fill(1.0);
            ComputeMixedLightIntensity(TSetup{2.0, 50.0, 0.1e-3, 0.0, 10e-6},
                                       SourceLines(TLightSource::Incandescent, 546.0), range, *table,
                                       nullptr, width);
            QCOMPARE(table->count, std::size_t(101));
            for (std::size_t i = 0; i < table->count; ++i)
                QCOMPARE(table->I[i], 0.0);
        }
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
        ComputeMixedLightIntensity(setup, SourceLines(TLightSource::SodiumLamp, 0), RangeMm(11.75, 11.84, 9999), *table);
        const std::vector<std::size_t> found = Peaks(*table);
        QCOMPARE(int(found.size()), peaks);
        if (peaks == 2) {
            const double dip = *std::min_element(table->I.begin() + found[0], table->I.begin() + found[1]);
            const double weaker = std::min(table->I[found[0]], table->I[found[1]]);
            QVERIFY2(dip < 0.98 * weaker, qPrintable(QString("dip %1, weaker maximum %2").arg(dip).arg(weaker)));
        }
    }
};

REGISTER_TEST(MixedLightIntensityTest);
#include "MixedLightIntensityTest.moc"
