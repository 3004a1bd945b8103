// What an axis can show, against QCustomPlot's own range check, and tick labels that always
// differ from their neighbours.
#include "ChartAxisLimits.h"
#include "ChartTicker.h"
#include "FormatSettings.h"
#include "FuzzyCompare.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Below and Above step to the neighbouring double, the closest a row can get to a limit without
// being on it.
double Below(double value) {
    return std::nextafter(value, -Infinity);
}
double Above(double value) {
    return std::nextafter(value, Infinity);
}

// The labels of the ticks that lie within the range, in axis order.
QStringList LabelsWithin(const QCPRange &range) {
    TChartTicker ticker;
    QVector<double> ticks;
    QVector<QString> labels;
    // The null pointer asks for no sub-ticks; ticks and labels come back as parallel lists,
    // matched by index below.
    ticker.generate(range, QLocale::c(), 'g', 6, ticks, nullptr, &labels);
    QStringList within;
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        // A QCustomPlot ticker may also return a tick just outside each end, whose label would not
        // be seen in the range.
        if (ticks[i] >= range.lower && ticks[i] <= range.upper)
            within << labels[i];
    }
    return within;
}

} // namespace

class ChartAxisLimitsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every data row, even a failed one, so a separator set in the global settings does
    // not leak into the next test.
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    // The two verdicts are kept apart because the rule is stricter than QCustomPlot: every
    // showable row is also accepted by it, but not the other way round.
    void showableRanges_data() {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<bool>("qcustomplotAccepts");
        QTest::addColumn<bool>("showable");
        // clang-format off
        QTest::newRow("start-up range in mm") << -30.0 << 30.0 << true << true;
        // With both ends inside 5e249 the span stays below 1e250, so limiting each end also keeps
        // the span within what QCustomPlot accepts.
        QTest::newRow("ends just inside 5e249") << Below(5e249) * -1 << Below(5e249) << true << true;
        QTest::newRow("lower end at -5e249") << -5e249 << 0.0 << true << false;
        QTest::newRow("upper end at 5e249") << 0.0 << 5e249 << true << false;
        QTest::newRow("lower end just inside QCustomPlot's -1e250") << Above(-1e250) << 0.0 << true << false;
        QTest::newRow("lower end at QCustomPlot's -1e250") << -1e250 << 0.0 << false << false;
        QTest::newRow("upper end at QCustomPlot's 1e250") << 0.0 << 1e250 << false << false;
        // Each end is within QCustomPlot's limits by itself; the distance between them is what it
        // refuses.
        QTest::newRow("span of 1.2e250") << -6e249 << 6e249 << false << false;
        QTest::newRow("span just above 1e-280") << 0.0 << Above(1e-280) << true << true;
        QTest::newRow("span of 1e-280") << 0.0 << 1e-280 << false << false;
        // 1e10 / 1e-300 would be 1e310, which overflows a double to infinity.
        QTest::newRow("infinite ratio of the ends") << 1e-300 << 1e10 << false << false;
        QTest::newRow("infinite ratio below 0") << -1e10 << -1e-300 << false << false;
        // At 30 a label unit is 1e-13, so this span is 11 units and the next row's 9; the smallest
        // showable span lies between them.
        QTest::newRow("11 label units at 30") << 30.0 << 30 + 1.1e-12 << true << true;
        QTest::newRow("9 label units at 30") << 30.0 << 30 + 0.9e-12 << true << false;
        // Three steps between doubles near 10.41 are about 5e-15, far less than one label unit of
        // 1e-13.
        QTest::newRow("a few binary digits at 10,41") << 10.4124918662919 << Above(Above(Above(10.4124918662919))) << true << false;
        QTest::newRow("11 label units at 1e249") << 1e249 << 1e249 + 1.1e236 << true << true;
        QTest::newRow("9 label units at 1e249") << 1e249 << 1e249 + 0.9e236 << true << false;
        QTest::newRow("9 label units at -1e249") << -1e249 << -1e249 + 0.9e236 << true << false;
        QTest::newRow("reversed") << 1.0 << 0.0 << true << false;
        QTest::newRow("empty") << 1.0 << 1.0 << false << false;
        QTest::newRow("infinite end") << 0.0 << Infinity << false << false;
        // Comparisons with NaN are false, so the test has to name this case separately for
        // QCustomPlot's verdict on it to be checked.
        QTest::newRow("NaN end") << std::nan("") << 1.0 << false << false;
        // clang-format on
    }
    void showableRanges() {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(bool, qcustomplotAccepts);
        QFETCH(bool, showable);
        QCOMPARE(AxisRangeShowable(lower, upper), showable);
        // QCustomPlot sorts the ends itself; a reversed range is refused by the rule only.
        if (lower <= upper || std::isnan(lower))
            QCOMPARE(QCPRange::validRange(lower, upper), qcustomplotAccepts);

        // A showable range is one an axis really takes.
        if (showable) {
            // setRange ignores a range it finds invalid and keeps the old one, so reading both
            // ends back shows whether the axis took it.
            QCustomPlot plot;
            plot.xAxis->setRange(lower, upper);
            QCOMPARE(plot.xAxis->range().lower, lower);
            QCOMPARE(plot.xAxis->range().upper, upper);
        }
    }

    void labelResolution_data() {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<double>("resolution");
        // clang-format off
        QTest::newRow("30 mm") << -30.0 << 30.0 << 1e-13;
        // 250 leads with hundreds, which gives 100 * 1e-14 = 1e-12, however fine the other end
        // could be written.
        QTest::newRow("the larger end decides") << -0.5 << 250.0 << 1e-12;
        QTest::newRow("intensities") << 0.0 << 1.0 << 1e-14;
        // The logarithm of 9.99 is just under 1 and has to be rounded down; rounding to nearest
        // would give 1e-13.
        QTest::newRow("just below a decade") << 0.0 << 9.99 << 1e-14;
        QTest::newRow("scientific labels") << 1e249 << 4e249 << 1e235;
        // Zero has no leading digit to take a unit from, so the result is 0 instead of the
        // logarithm of 0.
        QTest::newRow("both ends 0") << 0.0 << 0.0 << 0.0;
        // clang-format on
    }
    void labelResolution() {
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(double, resolution);
        const double found = LabelResolution(lower, upper);
        // The expected values run from 1e-14 to 1e235, so the tolerance has to scale with them; a
        // fixed 1e-9 would let any tiny result pass.
        QVERIFY_NEAR_REL(found, resolution, 1e-9, 0.0);
    }

    void neighbouringLabelsDiffer_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // clang-format off
        QTest::newRow("start-up range") << ',' << -30.0 << 30.0;
        QTest::newRow("narrowest showable span at 30") << ',' << 30.0 << 30 + 1e-12;
        // The ends are one double apart, so with 15 significant digits both would read as 30; the
        // ticker must not put the same label on two neighbouring ticks.
        QTest::newRow("30 to 30,000000000000004") << ',' << 30.0 << 30.000000000000004;
        QTest::newRow("a few binary digits at 10,41") << ',' << 10.4124918662919 << Above(Above(Above(Above(10.4124918662919))));
        QTest::newRow("intensities one binary digit below 1") << '.' << Below(1.0) << 1.0;
        QTest::newRow("around 0") << '.' << -1e-3 << 1e-3;
        QTest::newRow("scientific labels") << '.' << 1e249 << 4e249;
        QTest::newRow("scientific labels, narrow") << '.' << 1e249 << 1e249 + 1e236;
        // The span of 2e-278 is still above QCustomPlot's minimum of 1e-280, so this tests small
        // magnitudes, not a refused range.
        QTest::newRow("tiny span") << '.' << 1e-278 << 3e-278;
        // clang-format on
    }
    void neighbouringLabelsDiffer() {
        QFETCH(char, separator);
        QFETCH(double, lower);
        QFETCH(double, upper);
        FormatSettings.DecimalSeparator = separator;
        const QStringList labels = LabelsWithin(QCPRange(lower, upper));
        // With no label or just one there is nothing to compare, so a range too narrow for two
        // different labels passes; the check after the loop asks for two only where the range is
        // showable.
        for (qsizetype i = 1; i < labels.size(); ++i)
            QVERIFY2(labels[i] != labels[i - 1], qPrintable(labels.join(" | ")));
        // A span the labels can resolve gets at least two ticks.
        if (AxisRangeShowable(lower, upper))
            QVERIFY2(labels.size() >= 2, qPrintable(labels.join(" | ")));
    }
};

REGISTER_TEST(ChartAxisLimitsTest);
#include "ChartAxisLimitsTest.moc"
