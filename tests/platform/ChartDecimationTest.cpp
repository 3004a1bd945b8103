/*
 * Checks which points of a curve survive thinning to pixel columns. Small hand-made curves are
 * compared with exact lists of kept indices, while larger generated curves are summarised column
 * by column before and after thinning, and the two summaries must agree. Both routes go through
 * Decimate, which hands Qt lists on as spans and returns indices into them, not points. Column
 * settings that cannot be used must leave every point in place.
 */
#include "ChartDecimation.h"
#include "TestRegistry.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>

namespace {

// The spans only refer to the lists' storage, so x and y must outlive the call; the result holds
// indices and stays valid afterwards.
std::vector<std::size_t> Decimate(const QList<double> &x, const QList<double> &y,
                                  const TChartColumns &columns) {
    return DecimateToPixelColumns(std::span<const double>(x.data(), x.size()),
                                  std::span<const double>(y.data(), y.size()), columns);
}

// Gives the indices the type of the expected column, since QCOMPARE needs the same type on both
// sides. The narrowing to int is harmless for the few points of these rows.
QList<int> ToList(const std::vector<std::size_t> &indices) {
    QList<int> list;
    for (const std::size_t i : indices)
        list.append(static_cast<int>(i));
    return list;
}

} // namespace

class ChartDecimationTest : public QObject {
    Q_OBJECT
private slots:
    // Ten columns one unit wide from lower: column k holds the x that round to pixel k.
    void keepsPointsThatDecideThePixels_data() {
        QTest::addColumn<QList<double>>("x");
        QTest::addColumn<QList<double>>("y");
        QTest::addColumn<double>("lower");
        QTest::addColumn<QList<int>>("kept");
        // clang-format off
        QTest::newRow("no points") << QList<double>{} << QList<double>{} << 0.0 << QList<int>{};
        QTest::newRow("three points, lowest in the middle, all stay") << QList<double>{0.7, 1.0, 1.3} << QList<double>{2, 1, 3} << 0.0 << QList<int>{0, 1, 2};
        // The first point is also the lowest and the last also the highest, so four roles fall on
        // two points and index 1 goes.
        QTest::newRow("rising column keeps its ends") << QList<double>{0.7, 1.0, 1.3} << QList<double>{1, 2, 3} << 0.0 << QList<int>{0, 2};
        // The highest (9, index 2) comes before the lowest (1, index 3), so the result must follow
        // x and not a fixed order of roles.
        QTest::newRow("first, lowest, highest, last, in x order") << QList<double>{0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4} << QList<double>{5, 3, 9, 1, 7, 8, 2, 6, 4} << 0.0 << QList<int>{0, 2, 3, 8};
        // Column 2 is flat: its middle point only ties with the first for lowest and highest, so
        // index 4 is dropped.
        QTest::newRow("each column on its own") << QList<double>{0.7, 1.0, 1.3, 1.7, 2.0, 2.3} << QList<double>{0, 5, 1, 3, 3, 3} << 0.0 << QList<int>{0, 1, 2, 3, 5};
        // 0.4 and 0.45 round to column 0, the rest to column 1. Columns cut at whole numbers would
        // put 0.4 to 0.9 together and keep 0, 1, 2, 5, 6 instead.
        QTest::newRow("columns centred on whole pixels") << QList<double>{0.4, 0.45, 0.6, 0.7, 0.8, 0.9, 1.4} << QList<double>{7, 8, 0, 5, 1, 4, 2} << 0.0 << QList<int>{0, 1, 2, 3, 6};
        QTest::newRow("far left of the plot only the nearest point") << QList<double>{-9, -8, -7, -6, 1.5} << QList<double>{1, 9, 2, 8, 5} << 0.0 << QList<int>{3, 4};
        QTest::newRow("far right of the plot only the nearest point") << QList<double>{9.5, 15, 16, 17} << QList<double>{1, 9, 2, 8} << 0.0 << QList<int>{0, 1};
        QTest::newRow("all left of the plot: only the last, which QCustomPlot draws from") << QList<double>{-2.4, -2.3, -2.2, -2.1, -2.0} << QList<double>{0, 4, 1, 3, 2} << 0.0 << QList<int>{4};
        // All three x round to column 0, yet index 0 goes although it is the first and highest
        // there: a point further left than the last one outside the range does not count.
        QTest::newRow("the line starts at the last point left of the range, as QCustomPlot draws it") << QList<double>{-0.45, -0.2, 0.3} << QList<double>{5, 3, 1} << 0.0 << QList<int>{1, 2};
        // 9.8, 10.2 and 10.4 share column 10, but the line ends at 10.2, so 10.4 goes despite
        // being the highest and last.
        QTest::newRow("the line ends at the first point right of the range") << QList<double>{9.3, 9.8, 10.2, 10.4} << QList<double>{1, 0, 3, 5} << 0.0 << QList<int>{0, 1, 2};
        QTest::newRow("shifted range") << QList<double>{100.6, 100.7, 100.8, 100.9, 101.0} << QList<double>{2, 0, 1, 3, 2} << 100.0 << QList<int>{0, 1, 3, 4};
        // clang-format on
    }
    void keepsPointsThatDecideThePixels() {
        QFETCH(QList<double>, x);
        QFETCH(QList<double>, y);
        QFETCH(double, lower);
        QFETCH(QList<int>, kept);
        // Ten units over ten columns make one unit one pixel, so the x values in the rows read
        // directly as pixel places.
        QCOMPARE(ToList(Decimate(x, y, {lower, lower + 10, 10})), kept);
    }

    void keepsEverythingWithoutUsableColumns_data() {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("width");
        // clang-format off
        QTest::newRow("no width") << 0.0 << 1.0 << 0;
        QTest::newRow("empty range") << 1.0 << 1.0 << 100;
        QTest::newRow("reversed range") << 1.0 << 0.0 << 100;
        QTest::newRow("infinite range") << 0.0 << qInf() << 100;
        // clang-format on
    }
    void keepsEverythingWithoutUsableColumns() {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, width);
        const QList<double> x{0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
        // The ends are the lowest and the highest value, so if all six points were put into one
        // column, only indices 0 and 5 would remain and the comparison would fail.
        const QList<double> y{1, 3, 2, 5, 4, 6};
        QCOMPARE(ToList(Decimate(x, y, {lower, upper, width})), (QList<int>{0, 1, 2, 3, 4, 5}));
    }

    // A fringe curve of many points: every pixel column keeps its first and last point and the
    // extremes of all its points, few points besides, and the kept indices are ascending
    // without repeats. Unevenly spaced, a column holds from thousands of points to none.
    void curveKeepsEachColumnsDecidingPoints_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("spacingPower"); // x grows as the index to this power
        QTest::newRow("evenly spaced, 20 points per column") << 9999 << 1.0;
        // The first 30 points round to column 0, while near the right end neighbours lie about 5
        // columns apart and leave empty ones between them.
        QTest::newRow("crowded at the left, columns apart at the right") << 300 << 3.0;
        QTest::newRow("crowded at the left, dense at the right") << 9999 << 4.0;
    }
    void curveKeepsEachColumnsDecidingPoints() {
        QFETCH(int, count);
        QFETCH(double, spacingPower);
        const int width = 500;
        QList<double> x, y;
        for (int i = 0; i < count; ++i) {
            // x runs from exactly 0 to exactly width, both included. The division by count - 1
            // needs at least two points.
            x.append(width * std::pow(double(i) / (count - 1), spacingPower));
            y.append(std::pow(std::sin(0.3 * x.back()), 2) * std::exp(-x.back() / 200));
        }
        const std::vector<std::size_t> kept = Decimate(x, y, {0, double(width), width});
        // Looks for a neighbour pair whose left index is greater than or equal to the right one;
        // finding none proves strictly ascending order, which rules out repeats too.
        QVERIFY(std::adjacent_find(kept.begin(), kept.end(), std::greater_equal<>()) == kept.end());
        // Rounding x from 0 to 500 gives columns 0 to 500, one more than the width, with at most
        // four points each: 2004 in all.
        QVERIFY(kept.size() <= 4u * (width + 1));

        struct TColumn {
            double lowest, highest;
            std::size_t first, last;
            bool operator==(const TColumn &) const = default;
        };
        const auto columnsOf = [&](auto indices) {
            std::map<int, TColumn> columns;
            for (const std::size_t i : indices) {
                const double v = y[qsizetype(i)];
                // One unit is one column here, so this is the same rounding to the nearest pixel
                // that the rows above expect.
                const int column = static_cast<int>(std::floor(x[qsizetype(i)] + 0.5));
                // An existing column is left as it is; a new one starts with this point in all
                // four roles, so the update below changes nothing for it.
                auto [it, added] = columns.try_emplace(column, TColumn{v, v, i, i});
                it->second = {std::min(it->second.lowest, v), std::max(it->second.highest, v),
                              std::min(it->second.first, i), std::max(it->second.last, i)};
            }
            return columns;
        };
        std::vector<std::size_t> all(static_cast<std::size_t>(count));
        std::iota(all.begin(), all.end(), std::size_t{0});
        // Exact comparison of doubles works because both summaries take their values from the same
        // y. A column that lost all its points would be missing from the first map and fail here
        // as well.
        QVERIFY(columnsOf(kept) == columnsOf(all));
    }
};

REGISTER_TEST(ChartDecimationTest);
#include "ChartDecimationTest.moc"
