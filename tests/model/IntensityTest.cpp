/*
 * Exercises ComputeIntensity, which fills a table with screen positions, angles and intensities
 * divided by the table's largest intensity. The physics is checked against formulas written out
 * here, first at hand-picked points and then over whole tables. Other tests demand exact agreement
 * between two routes to the same table: vector kernel and scalar kernel, with or without workers,
 * kept screen points and fresh ones. The remaining tests cover the point count and ranges at the
 * limits of double. The helpers below build setups and ranges, search tables and compare doubles
 * by their bits.
 */
#include "Intensity.h"
#include "FuzzyCompare.h"
#include "IntensityKernel.h"
#include "PlotValues.h"
#include "PointWorkers.h"
#include "TestRegistry.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <optional>

// QTest passes row values through its meta-type system, so a type used in addColumn and QFETCH has
// to be declared here first.
Q_DECLARE_METATYPE(TFormulaKernel)
Q_DECLARE_METATYPE(TSetup)
Q_DECLARE_METATYPE(TScreenRange)

namespace {

// Initialised by position: D, M, d, lambda, p, with lengths in metres. The expected numbers in
// startupValues follow from these: bright fringes lie about lambda * D / d = 546e-9 * 2 / 0.1e-3 =
// 10.92 mm apart.
TSetup StartupSetup() {
    return TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
}

// Takes millimetres and stores metres. The last field is the step, (xmax - xmin) / N, so N = 0
// gives an infinite step and an infinite N a step of zero; pointCount passes both.
TScreenRange Range(double xminMm, double xmaxMm, double N) {
    const double xmin = xminMm * 0.001, xmax = xmaxMm * 0.001;
    return TScreenRange{xmin, xmax, N, (xmax - xmin) / N};
}

// The same physics computed another way: the array factor as the squared magnitude of a sum
// of M unit phasors, the aperture factor from sin(beta)/beta.
double ReferenceRaw(const TSetup &s, double x) {
    // The same ten-digit 2 pi as in the program's k: with more digits here, the phases would
    // differ by about 1.3e-10 of themselves.
    const double k = 6.283185308 / s.lambda;
    const double r = std::sqrt(s.D * s.D + x * x);
    const double delta = k * s.d * x / r; // sin(atan(x/D)) = x/r
    std::complex<double> sum = 0.0;
    // One phasor per aperture. For M = 2 and delta = pi the sum is 1 + (-1) = 0, a dark fringe;
    // for delta = 0 it is 2, and its squared magnitude 4 is the central maximum. A fractional M
    // would be truncated.
    for (int n = 0; n < static_cast<int>(s.M); ++n)
        sum += std::polar(1.0, n * delta);
    const double beta = k * s.p * x / (2.0 * r);
    // At x = 0 the quotient would be 0 / 0, so its limit 1 is used instead.
    const double S = beta == 0.0 ? 1.0 : std::sin(beta) / beta;
    // Not normalised: the caller has to divide by the largest value over the same points.
    return std::norm(sum) * S * S / (r * r);
}

// Starts from 0, so an empty or dark table gives 0. A NaN is passed over, because the comparison
// inside std::max is false for it; finiteness therefore needs its own check.
double MaxValue(const TIntensityTable &t) {
    double m = 0.0;
    for (std::size_t i = 0; i < t.count; ++i)
        m = std::max(m, t.I[i]);
    return m;
}

// On a tie the lower index wins. An empty table gives 0, which is then not a valid point.
std::size_t IndexNear(const TIntensityTable &t, double xMetres) {
    std::size_t best = 0;
    for (std::size_t i = 0; i < t.count; ++i)
        if (std::abs(t.x[i] - xMetres) < std::abs(t.x[best] - xMetres))
            best = i;
    return best;
}

// Tells only the two vector kernels apart: Scalar would come out as "eight-wide", so a caller that
// includes it has to name it itself.
const char *KernelName(TFormulaKernel kernel) {
    return kernel == TFormulaKernel::FourWide ? "four-wide" : "eight-wide";
}

// For limits already in metres. Going through millimetres would round them once more, and near
// 1e-320, where a double has few significant bits left, that could move the limits noticeably.
TScreenRange RangeMetres(double xmin, double xmax, double N) {
    return TScreenRange{xmin, xmax, N, (xmax - xmin) / N};
}

// Stricter than ==, which takes 0.0 and -0.0 as equal, and unlike == it accepts a NaN with the
// same bits.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The first point whose position, angle or intensity differs between the tables in any bit,
// or -1.
int FirstDifference(const TIntensityTable &a, const TIntensityTable &b) {
    // Runs over a.count only, so callers compare the two counts first; otherwise a longer b would
    // pass as equal.
    for (std::size_t i = 0; i < a.count; ++i)
        if (!SameBits(a.x[i], b.x[i]) || !SameBits(a.theta[i], b.theta[i]) ||
            !SameBits(a.I[i], b.I[i]))
            return static_cast<int>(i);
    return -1;
}

} // namespace

// QTest runs the private slots. A slot with the suffix _data fills the rows for the slot of the
// same name, which then runs once per row; the name and type in a QFETCH must match the column.
class IntensityTest : public QObject {
    Q_OBJECT
private slots:
    void startupValues() {
        TIntensityTable t;
        ComputeIntensity(StartupSetup(), Range(-30, 30, 1500), t);
        // 1500 steps have 1501 end points, which puts the centre at index 750.
        QCOMPARE(t.count, std::size_t(1501));
        QVERIFY_NEAR(t.x[0], -0.03, 1e-15);
        QVERIFY_NEAR(t.x[1500], 0.03, 1e-15);
        QVERIFY_NEAR(t.x[750], 0.0, 1e-15);
        QVERIFY_NEAR(t.I[750], 1.0, 1e-12);
        QCOMPARE(MaxValue(t), 1.0);
        // Fringes: dark at delta = pi (about 5.46 mm), bright again near 10.9 mm.
        for (double side : {-1.0, 1.0}) {
            QVERIFY(t.I[IndexNear(t, side * 5.46e-3)] < 1e-3);
            const double bright = t.I[IndexNear(t, side * 10.92e-3)];
            // At the first bright fringe the array factor is back at its maximum, so the value is
            // the aperture factor alone: beta = 0.1 pi gives (0.3090 / 0.3142)^2, about 0.967.
            QVERIFY2(bright > 0.96 && bright < 0.98, qPrintable(QString::number(bright)));
        }
        // At 30 mm the array factor is about 0.49 and the aperture factor about 0.775, together
        // 0.38.
        QVERIFY_NEAR(t.I[0], 0.38, 0.01);
        QVERIFY_NEAR(t.I[1500], 0.38, 0.01);
    }

    void matchesIndependentComputation_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("xminMm");
        QTest::addColumn<double>("xmaxMm");
        QTest::addColumn<double>("N");
        // clang-format off
        QTest::newRow("single aperture") << 1.0 << -30.0 << 30.0 << 1500.0;
        QTest::newRow("Young") << 2.0 << -30.0 << 30.0 << 1500.0;
        QTest::newRow("grating of 7") << 7.0 << -12.5 << 40.0 << 999.0;
        QTest::newRow("grating of 50, off centre") << 50.0 << 3.0 << 9.0 << 9999.0;
        QTest::newRow("non-integral count") << 3.0 << -5.0 << 5.0 << 10.5;
        // clang-format on
    }
    void matchesIndependentComputation() {
        QFETCH(double, M);
        QFETCH(double, xminMm);
        QFETCH(double, xmaxMm);
        QFETCH(double, N);
        TSetup s = StartupSetup();
        s.M = M;
        TIntensityTable t;
        ComputeIntensity(s, Range(xminMm, xmaxMm, N), t);
        // The reference is normalised over the table's own positions, as the table is. The true
        // central maximum would be the wrong divisor for the row from 3 to 9 mm, which does not
        // contain it.
        double maximum = 0.0;
        for (std::size_t i = 0; i < t.count; ++i)
            maximum = std::max(maximum, ReferenceRaw(s, t.x[i]));
        for (std::size_t i = 0; i < t.count; ++i) {
            const double expected = ReferenceRaw(s, t.x[i]) / maximum;
            QVERIFY_NEAR_REL(t.I[i], expected, 1e-9, 1e-6);
        }
    }

    // The expected counts are the number of integers i >= 0 with i < N + 1, at most 10000. For
    // 10.5 these are 0 to 11, so 12 points; for -0.5 only 0; for -1 and for NaN none.
    void pointCount_data() {
        QTest::addColumn<double>("N");
        QTest::addColumn<int>("count");
        // clang-format off
        QTest::newRow("11 steps") << 11.0 << 12;
        QTest::newRow("10.5 steps") << 10.5 << 12;
        QTest::newRow("1500 steps") << 1500.0 << 1501;
        QTest::newRow("9999 steps fill the table") << 9999.0 << 10000;
        QTest::newRow("never past the capacity") << 9999.5 << 10000;
        QTest::newRow("infinitely many steps") << qInf() << 10000;
        QTest::newRow("no step: one point") << 0.0 << 1;
        QTest::newRow("a quarter step") << 0.25 << 2;
        QTest::newRow("half a step back") << -0.5 << 1;
        QTest::newRow("one step back: no point") << -1.0 << 0;
        QTest::newRow("not a number: no point") << qQNaN() << 0;
        // clang-format on
    }
    void pointCount() {
        QFETCH(double, N);
        QFETCH(int, count);
        TIntensityTable t;
        ComputeIntensity(StartupSetup(), Range(-30, 30, N), t);
        QCOMPARE(static_cast<int>(t.count), count);
    }

    void singleApertureIsPlainEnvelope() {
        TSetup s = StartupSetup();
        s.M = 1;
        TIntensityTable t;
        ComputeIntensity(s, Range(-30, 30, 1500), t);
        // The unnormalised value at x = 0, where S = 1 and r = D. It can serve as the divisor
        // because the range has a point at the centre, to within rounding.
        const double peak = 1.0 / (s.D * s.D);
        // A stride of 37 samples 41 of the 1501 points, from 0 to 1480.
        for (std::size_t i = 0; i < t.count; i += 37) {
            const double x = t.x[i];
            const double r = std::sqrt(s.D * s.D + x * x);
            const double beta = 6.283185308 / s.lambda * s.p * x / (2 * r);
            const double S = x == 0 ? 1.0 : std::sin(beta) / beta;
            QVERIFY_NEAR(t.I[i], S * S / (r * r) / peak, 1e-12);
        }
    }

    void exactCentreIsExactlyOne_data() {
        QTest::addColumn<TFormulaKernel>("kernel");
        QTest::addColumn<double>("xminMm");
        QTest::addColumn<double>("xmaxMm");
        QTest::addColumn<double>("N");
        for (TFormulaKernel kernel :
             {TFormulaKernel::Scalar, TFormulaKernel::FourWide, TFormulaKernel::EightWide}) {
            const QByteArray name =
                kernel == TFormulaKernel::Scalar ? "scalar" : KernelName(kernel);
            QTest::newRow(name + ", range starting at 0") << kernel << 0.0 << 30.0 << 1500.0;
            // Dividing by 1024 is exact in binary, so 512 steps from -16 mm cancel to exactly 0.
            // With a step count such as 1500 a rounding residue could remain, and the exact
            // comparison with 0 would not be justified.
            QTest::newRow(name + ", symmetric, power of two") << kernel << -16.0 << 16.0 << 1024.0;
        }
    }
    void exactCentreIsExactlyOne() {
        QFETCH(TFormulaKernel, kernel);
        QFETCH(double, xminMm);
        QFETCH(double, xmaxMm);
        QFETCH(double, N);
        if (!CanUseFormulaKernel(kernel))
            QSKIP("the processor cannot run this kernel");
        TIntensityTable t;
        ComputeIntensity(StartupSetup(), Range(xminMm, xmaxMm, N), t, nullptr, kernel);
        const std::size_t centre = IndexNear(t, 0.0);
        QVERIFY(t.x[centre] == 0.0); // exactly: QCOMPARE on doubles is fuzzy near zero
        QVERIFY(t.I[centre] == 1.0);
    }

    // The vector kernels give the scalar table bit for bit (within 2e-15 of it is what the
    // curve needs; SLEEF's vector and scalar functions agree exactly where the processor has
    // FMA, and the vector kernels run only there), with the workers too: over the setups
    // above, the sliders' extremes, ranges where r overflows and denormal positions, tables of
    // every length modulo the widths.
    void vectorKernelsGiveTheScalarTable_data() {
        QTest::addColumn<TFormulaKernel>("kernel");
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<TScreenRange>("range");
        const TSetup start = StartupSetup();
        for (TFormulaKernel kernel : {TFormulaKernel::FourWide, TFormulaKernel::EightWide}) {
            const QByteArray name = KernelName(kernel);
            // Taking TSetup by value lets the rows below pass a braced list.
            const auto row = [&](const char *what, TSetup s, TScreenRange range) {
                QTest::newRow(name + ", " + what) << kernel << s << range;
            };
            // clang-format off
            row("start-up", start, Range(-30, 30, 1500));
            row("single aperture", {2.0, 1.0, 0.1e-3, 546e-9, 10e-6}, Range(-30, 30, 9999));
            row("grating of 7, 12 points", {2.0, 7.0, 0.1e-3, 546e-9, 10e-6}, Range(-5, 5, 10.5));
            row("grating of 50, off centre", {2.0, 50.0, 0.1e-3, 546e-9, 10e-6}, Range(3, 9, 9999));
            row("largest phases", {0.1, 1000.0, 5e-3, 10e-9, 1e-3}, Range(-500, 500, 9999));
            // 9997 steps give 9998 points, 6 more than a multiple of 8, so the last group does not
            // fill a vector; the 10000 points of the 9999-step rows divide evenly.
            row("smallest phases", {10.0, 1.0, 1e-6, 1000e-9, 0.1e-6}, Range(-30, 30, 9997));
            row("near screen, red grating", {0.1, 997.0, 3.3e-3, 700e-9, 0.7e-3}, Range(-30, 30, 1503));
            row("far screen, violet", {10.0, 1000.0, 1e-6, 380e-9, 0.1e-6}, Range(-500, 500, 9999));
            row("centre exactly on a point", {0.35, 1000.0, 5e-3, 10e-9, 1e-3}, Range(-16, 16, 1024));
            row("span near the largest double", {2.0, 1000.0, 0.1e-3, 546e-9, 10e-6}, RangeMetres(-1.7e305, 1.7e305, 1500));
            row("far out: 1/r reaches zero", {2.0, 1000.0, 0.1e-3, 546e-9, 10e-6}, RangeMetres(1e300, 1e301, 1500));
            // x * x exceeds the largest double, about 1.8e308, once |x| passes about 1.3e154, so
            // finite and infinite radii occur in the same table.
            row("r overflows part of the way", {2.0, 5.0, 0.1e-3, 546e-9, 10e-6}, RangeMetres(-1e155, 1e155, 9999));
            row("denormal positions", {2.0, 1000.0, 0.1e-3, 546e-9, 10e-6}, RangeMetres(-1e-320, 1e-320, 1501));
            row("tiny positions", {2.0, 1000.0, 0.1e-3, 546e-9, 10e-6}, RangeMetres(1e-300, 2e-300, 1499));
            // clang-format on
        }
    }
    void vectorKernelsGiveTheScalarTable() {
        QFETCH(TFormulaKernel, kernel);
        QFETCH(TSetup, setup);
        QFETCH(TScreenRange, range);
        if (!CanUseFormulaKernel(kernel))
            QSKIP("the processor cannot run this kernel");
        const auto scalar = std::make_unique<TIntensityTable>();
        ComputeIntensity(setup, range, *scalar, nullptr, TFormulaKernel::Scalar);
        TPointWorkers workers(2);
        // The cast gives both list elements one type; a bare nullptr beside &workers would not
        // deduce.
        for (TPointWorkers *threads : {static_cast<TPointWorkers *>(nullptr), &workers}) {
            // A new table for each pass, so values left by the previous pass cannot hide a point
            // that was not written.
            const auto vector = std::make_unique<TIntensityTable>();
            ComputeIntensity(setup, range, *vector, threads, kernel);
            QCOMPARE(vector->count, scalar->count);
            const int first = FirstDifference(*vector, *scalar);
            if (first >= 0)
                QFAIL(qPrintable(QString("point %1: theta %2 / %3, I %4 / %5")
                                     .arg(first)
                                     .arg(vector->theta[first], 0, 'g', 17)
                                     .arg(scalar->theta[first], 0, 'g', 17)
                                     .arg(vector->I[first], 0, 'g', 17)
                                     .arg(scalar->I[first], 0, 'g', 17)));
        }
    }

    // A table whose screen part was kept from the table before is the table computed afresh,
    // bit for bit: after a step that keeps the screen part and after each change that makes
    // it anew.
    void keptScreenGivesTheFreshTable_data() {
        QTest::addColumn<TSetup>("before");
        QTest::addColumn<TScreenRange>("rangeBefore");
        QTest::addColumn<TSetup>("after");
        QTest::addColumn<TScreenRange>("rangeAfter");
        const TSetup start = StartupSetup();
        TSetup light = start, apertures = start, screen = start;
        light.lambda = 547e-9;
        apertures.M = 7;
        apertures.d = 0.2e-3;
        apertures.p = 20e-6;
        // Changes the angles and radii but leaves the positions as they were.
        screen.D = 2.01;
        const TScreenRange wide = Range(-30, 30, 9999);
        // clang-format off
        QTest::newRow("wavelength step") << start << wide << light << wide;
        QTest::newRow("apertures changed") << start << wide << apertures << wide;
        QTest::newRow("screen distance changed") << start << wide << screen << wide;
        // Span and step count stay the same and only the start moves, so recognising kept points
        // by their number and spacing would not be enough.
        QTest::newRow("range moved") << start << Range(-30, 30, 1500) << start << Range(-29, 31, 1500);
        QTest::newRow("one step more") << start << Range(-30, 30, 1500) << start << Range(-30, 30, 1501);
        // The step is given as a literal to have the same bits in both ranges. The start agrees
        // too, which leaves only the end and the count, 1501 against 751 points, to tell them
        // apart.
        QTest::newRow("half the points, same step") << start << TScreenRange{0.0, 0.03, 1500, 2e-5}
                                                    << start << TScreenRange{0.0, 0.015, 750, 2e-5};
        // clang-format on
    }
    void keptScreenGivesTheFreshTable() {
        QFETCH(TSetup, before);
        QFETCH(TScreenRange, rangeBefore);
        QFETCH(TSetup, after);
        QFETCH(TScreenRange, rangeAfter);
        TKeptScreenPoints screen;
        const auto kept = std::make_unique<TIntensityTable>();
        ComputeIntensity(before, rangeBefore, *kept, screen);
        // Must reuse both the table and the screen object of the call before: the second call can
        // only keep points that the first one left there.
        ComputeIntensity(after, rangeAfter, *kept, screen);
        const auto fresh = std::make_unique<TIntensityTable>();
        ComputeIntensity(after, rangeAfter, *fresh);
        QCOMPARE(kept->count, fresh->count);
        QCOMPARE(FirstDifference(*kept, *fresh), -1);
    }

    // Between 12 and 20 mm there is no bright fringe, as the nearest lie at about 10.9 and 21.8
    // mm. The largest value still has to be 1, because the divisor is the table's own maximum and
    // not the one at the centre.
    void rangeAwayFromCentreStillPeaksAtOne() {
        TIntensityTable t;
        ComputeIntensity(StartupSetup(), Range(12, 20, 500), t);
        QCOMPARE(MaxValue(t), 1.0);
    }

    // Extreme ranges that the fields accept: the table stays finite and normalised.
    void extremeRangesStayFinite_data() {
        QTest::addColumn<double>("xmin");
        QTest::addColumn<double>("xmax");
        QTest::addColumn<bool>("allZero");
        // clang-format off
        QTest::newRow("span near the largest double") << -1.7e305 << 1.7e305 << false;
        // r overflows at every point, so the largest intensity is 0. Dividing by it would give
        // NaN; the table has to hold zeros instead.
        QTest::newRow("far out: 1/r reaches zero") << 1e300 << 1e301 << true;
        // The step, 2e-320 / 1500, is less than three times the smallest denormal, so the
        // positions are coarsely rounded.
        QTest::newRow("denormal positions") << -1e-320 << 1e-320 << false;
        QTest::newRow("tiny positions") << 1e-300 << 2e-300 << false;
        // clang-format on
    }
    void extremeRangesStayFinite() {
        QFETCH(double, xmin);
        QFETCH(double, xmax);
        QFETCH(bool, allZero);
        TSetup s = StartupSetup();
        s.M = 1000;
        TIntensityTable t;
        ComputeIntensity(s, TScreenRange{xmin, xmax, 1500, (xmax - xmin) / 1500}, t);
        // Checked point by point because MaxValue would skip a NaN.
        for (std::size_t i = 0; i < t.count; ++i)
            QVERIFY2(std::isfinite(t.I[i]) && t.I[i] >= 0.0 && t.I[i] <= 1.0,
                     qPrintable(QString("i=%1 I=%2").arg(i).arg(t.I[i])));
        QCOMPARE(MaxValue(t), allZero ? 0.0 : 1.0);
    }

    // The table's angles in degrees are the angle chart's values for its positions, bit for
    // bit, whether the points were computed on the calling thread alone or on workers, and
    // also where r overflows and the intensity is zero.
    void anglesAreThePlottedAngles_data() {
        QTest::addColumn<int>("workerCount"); // 0: no workers
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("xmin");
        QTest::addColumn<double>("xmax");
        QTest::addColumn<double>("N");
        // clang-format off
        QTest::newRow("start-up, alone") << 0 << 2.0 << -0.03 << 0.03 << 1500.0;
        QTest::newRow("start-up, capacity, 3 workers") << 3 << 2.0 << -0.03 << 0.03 << 9999.0;
        QTest::newRow("near screen, off centre, 3 workers") << 3 << 0.35 << 0.003 << 0.009 << 9999.5;
        QTest::newRow("far screen, wide, 1 worker") << 1 << 7.5 << -0.2 << 0.2 << 4000.0;
        QTest::newRow("far out: 1/r reaches zero, 3 workers") << 3 << 2.0 << 1e300 << 1e301 << 9999.0;
        QTest::newRow("denormal positions, alone") << 0 << 2.0 << -1e-320 << 1e-320 << 1500.0;
        // clang-format on
    }
    void anglesAreThePlottedAngles() {
        QFETCH(int, workerCount);
        QFETCH(double, D);
        QFETCH(double, xmin);
        QFETCH(double, xmax);
        QFETCH(double, N);
        TSetup s = StartupSetup();
        s.D = D;
        // Stays empty for workerCount 0, so that those rows create no workers and pass a null
        // pointer.
        std::optional<TPointWorkers> workers;
        if (workerCount > 0)
            workers.emplace(static_cast<std::size_t>(workerCount));
        const auto t = std::make_unique<TIntensityTable>();
        ComputeIntensity(s, TScreenRange{xmin, xmax, N, (xmax - xmin) / N}, *t,
                         workers ? &*workers : nullptr);
        // Keeps the loop below from passing on an empty or short table; the smallest row has 1501
        // points.
        QVERIFY(t->count > 1000);
        for (std::size_t i = 0; i < t->count; ++i) {
            const double fromTable = AngleDegreesFromRadians(t->theta[i]);
            QVERIFY2(std::bit_cast<std::uint64_t>(fromTable) ==
                         std::bit_cast<std::uint64_t>(AngleDegrees(t->x[i], s.D)),
                     qPrintable(QString::number(i)));
        }
    }
};

// The class is defined in a source file, so moc's output is included below, after the definition
// it needs.
REGISTER_TEST(IntensityTest);
#include "IntensityTest.moc"
