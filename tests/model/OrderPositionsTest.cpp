/*
 * Checks the diffraction orders that OrdersInRange and OrderMarks find for a setup and a stretch
 * of the screen. Expected positions and angles are recomputed here from the grating equation, then
 * the equation is checked backwards from each mark's position. The remaining tests cover ranges
 * that hold no order, a range wide enough for every existing order, and ends that fall exactly on
 * a mark. QTest runs each test that has a _data slot once per row.
 */
#include "OrderPositions.h"
#include "FuzzyCompare.h"
#include "PlotValues.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>

namespace {

// 180/π rounded to eight decimals. At 1.526 rad (sine 0.999) it gives about 4.7e-9 degrees less
// than the exact factor, more than the 1e-9 allowed below, so the row near 90° depends on the
// marks being computed with the same rounding.
constexpr double DesignDegreesPerRadian = 57.29577951;

} // namespace

class OrderPositionsTest : public QObject {
    Q_OBJECT
private slots:
    // Positions against D * tan(asin(m * lambda / d)), angles against asin(m * lambda / d).
    void marksOfTheOrdersInRange_data() {
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("xmin");
        QTest::addColumn<double>("xmax");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // clang-format off
        QTest::newRow("start-up setup, ±30 mm") << 2.0 << 2.0 << 0.1e-3 << 546e-9 << -0.03 << 0.03 << -2 << 2;
        QTest::newRow("single aperture: the same positions") << 2.0 << 1.0 << 0.1e-3 << 546e-9 << -0.03 << 0.03 << -2 << 2;
        // Order m lies near m * 10.92 mm: order 1 falls short of 12 mm, 2 and 3 lie at about 21.8
        // and 32.8 mm, and 4 is past 40 mm.
        QTest::newRow("off centre") << 2.0 << 5.0 << 0.1e-3 << 546e-9 << 0.012 << 0.04 << 2 << 3;
        QTest::newRow("negative side only") << 1.0 << 7.0 << 0.05e-3 << 650e-9 << -0.1 << -0.02 << -7 << -2;
        QTest::newRow("fine grating, wide screen") << 0.5 << 100.0 << 2e-6 << 400e-9 << -1e3 << 1e3 << -4 << 4;
        QTest::newRow("near 90°: sine 0.999") << 2.0 << 10.0 << 1e-6 << 999e-9 << -1e3 << 1e3 << -1 << 1;
        // 2 * 0.5 / 1.0 is exact in binary, so order 2 has a sine of exactly 1. The tangent of the
        // rounded π/2 is finite, about 1.6e16, and within this range, so only the sine can rule
        // the order out.
        QTest::newRow("sine exactly 1 is no order") << 1.0 << 10.0 << 1.0 << 0.5 << -1e300 << 1e300 << -1 << 1;
        QTest::newRow("only the central order: d < lambda") << 2.0 << 10.0 << 0.5e-6 << 600e-9 << -1e3 << 1e3 << 0 << 0;
        // clang-format on
    }
    void marksOfTheOrdersInRange() {
        QFETCH(double, D);
        QFETCH(double, M);
        QFETCH(double, d);
        QFETCH(double, lambda);
        QFETCH(double, xmin);
        QFETCH(double, xmax);
        QFETCH(int, first);
        QFETCH(int, last);
        const TSetup s{D, M, d, lambda, 10e-6};
        const std::vector<TOrderMark> marks = OrderMarks(s, xmin, xmax);
        QCOMPARE(static_cast<int>(marks.size()), last - first + 1);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const TOrderMark &mark = marks[i];
            // Marks come in ascending order without gaps, negative orders first.
            QCOMPARE(mark.m, static_cast<long long>(first) + static_cast<long long>(i));
            const double theta = std::asin(static_cast<double>(mark.m) * lambda / d);
            QVERIFY_NEAR_REL(mark.x, D * std::tan(theta), 1e-12, 1e-15);
            QVERIFY(mark.x >= xmin && mark.x <= xmax);
            QCOMPARE(mark.positionMm, PositionMm(mark.x));
            QVERIFY_NEAR(mark.angleDegrees, theta * DesignDegreesPerRadian, 1e-9);
        }
    }

    // The defining equation, checked on the curve's own angle atan(x / D): the marks sit on
    // the principal maxima as the curve computes them.
    void marksSatisfyTheGratingEquation_data() {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("lambda");
        // clang-format off
        QTest::newRow("coarse") << 5e-3 << 700e-9;
        QTest::newRow("start-up") << 0.1e-3 << 546e-9;
        QTest::newRow("fine") << 1.3e-6 << 380e-9;
        // clang-format on
    }
    void marksSatisfyTheGratingEquation() {
        QFETCH(double, d);
        QFETCH(double, lambda);
        const TSetup s{2.0, 3.0, d, lambda, 10e-6};
        const std::vector<TOrderMark> marks = OrderMarks(s, -50.0, 50.0);
        QVERIFY(!marks.empty());
        for (const TOrderMark &mark : marks) {
            const double sine = std::sin(std::atan(mark.x / s.D));
            // The sine's error is multiplied by d / lambda, about 7143 in the coarse row, so 1e-9
            // here holds the sine to about 1.4e-13.
            QVERIFY_NEAR(sine * d / lambda, static_cast<double>(mark.m), 1e-9);
        }
    }

    void rangeWithoutOrders_data() {
        QTest::addColumn<double>("xmin");
        QTest::addColumn<double>("xmax");
        // clang-format off
        QTest::newRow("between orders 1 and 2") << 0.012 << 0.02;
        // Order -1 lies at about -10.92 mm and order 0 at 0, both just outside.
        QTest::newRow("between orders -1 and 0") << -0.01 << -0.001;
        QTest::newRow("a single point off the orders") << 0.005 << 0.005;
        // clang-format on
    }
    void rangeWithoutOrders() {
        QFETCH(double, xmin);
        QFETCH(double, xmax);
        const TSetup s{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
        QVERIFY(OrdersInRange(s, xmin, xmax).empty());
        QCOMPARE(OrdersInRange(s, xmin, xmax).count(), 0LL);
        QVERIFY(OrderMarks(s, xmin, xmax).empty());
    }

    // A range that holds the whole screen: every order there is, |m * lambda / d| < 1, and
    // the count is known before a mark is built.
    void wholeScreenHoldsEveryOrder() {
        const TSetup s{2.0, 2.0, 5e-3, 10e-9, 10e-6};
        // The ends still fit a double when expressed in millimetres, as 1.7e308.
        const TOrderSpan span = OrdersInRange(s, -1.7e305, 1.7e305);
        QCOMPARE(span.first, -span.last);
        QVERIFY(std::abs(static_cast<double>(span.last) * s.lambda / s.d) < 1.0);
        QVERIFY(std::abs(static_cast<double>(span.last + 1) * s.lambda / s.d) >= 1.0);
        // d / lambda is 500000, where the sine reaches 1; rounding may put that order on either
        // side of the limit, so the test sets a lower bound instead of an exact value.
        QVERIFY(span.last >= 499999);
        QCOMPARE(span.count(), 2 * span.last + 1);
    }

    // Marks exactly on the range's ends belong to it.
    void endsOfTheRangeIncluded() {
        const TSetup s{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
        // Up to 15 mm there are only orders 0 and 1, so the last mark is order 1. Reusing its
        // computed x makes the range's end equal to the mark bit for bit.
        const double x1 = OrderMarks(s, 0.0, 0.015).back().x;
        const std::vector<TOrderMark> marks = OrderMarks(s, 0.0, x1);
        QCOMPARE(marks.size(), std::size_t(2));
        QCOMPARE(marks.front().m, 0LL);
        QCOMPARE(marks.back().m, 1LL);
        QCOMPARE(OrderMarks(s, x1, 0.02).size(), std::size_t(1));
    }
};

REGISTER_TEST(OrderPositionsTest);
#include "OrderPositionsTest.moc"
