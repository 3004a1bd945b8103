// Axes a student can trust: the intensity axis never shows negative values or a span of mere
// rounding noise, and tick labels never overlap, at any zoom or magnitude.
#include "Chart.h"
#include "ChartImages.h"
#include "Colors.h"
#include "FormatSettings.h"
#include "TestRegistry.h"

#include <QFontMetrics>
#include <QTest>
#include <cmath>

namespace {

// A curve of `count` points from `from` to `to` whose values come from `value(i, t)`, for
// point i at t in 0..1.
template <typename TValue>
void AddCurve(TChart &chart, double from, double to, int count, TValue value) {
    TLineSeries &series = chart.AddSeries("reálná", clRed);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / (count - 1);
        series.AddXY(from + (to - from) * t, value(i, t));
    }
    chart.Flush();
}

// The labels of the axis's ticks inside its range as rectangles along the axis, in pixels:
// where each tick lies, as wide (or, on a vertical axis, as high) as its text.
QList<QPair<double, double>> LabelSpans(const QCPAxis &axis) {
    const QFontMetrics metrics(axis.tickLabelFont());
    const bool horizontal = axis.orientation() == Qt::Horizontal;
    QList<QPair<double, double>> spans;
    const QVector<double> ticks = axis.tickVector();
    const QVector<QString> labels = axis.tickVectorLabels();
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        if (!axis.range().contains(ticks[i]))
            continue;
        const double centre = axis.coordToPixel(ticks[i]);
        const double extent = horizontal ? metrics.horizontalAdvance(labels[i]) : metrics.height();
        spans.append({std::min(centre - extent / 2, centre + extent / 2),
                      std::max(centre - extent / 2, centre + extent / 2)});
    }
    std::sort(spans.begin(), spans.end());
    return spans;
}

// Fails, naming the labels, when two neighbouring labels of the axis touch or overlap.
void CheckLabelsApart(const QCPAxis &axis, const QString &when) {
    const QList<QPair<double, double>> spans = LabelSpans(axis);
    QVERIFY2(spans.size() >= 2, qPrintable(when + ": fewer than two labels"));
    for (qsizetype i = 1; i < spans.size(); ++i)
        QVERIFY2(spans[i].first > spans[i - 1].second,
                 qPrintable(QStringLiteral("%1: labels %2 and %3 of %4 overlap; labels: %5")
                                .arg(when)
                                .arg(i - 1)
                                .arg(i)
                                .arg(spans.size())
                                .arg(QStringList(axis.tickVectorLabels().toList()).join(" | "))));
}

} // namespace

class ChartAxesTrustTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    // The intensity axis of a curve that is never negative.
    void intensityAxisRange_data() {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("ripple"); // of the curve about its level
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // clang-format off
        QTest::newRow("ordinary curve: smallest to largest") << 0.6 << 0.4 << 0.2 << 1.0;
        QTest::newRow("all zero: 0 to 1, the line at 0") << 0.0 << 0.0 << 0.0 << 1.0;
        QTest::newRow("flat to rounding noise: 0 to its level") << 1.0 - 4.45e-16 << 4.45e-16 << 0.0 << 1.0;
        QTest::newRow("constant: 0 to the constant") << 0.3 << 0.0 << 0.0 << 0.3;
        // clang-format on
    }
    void intensityAxisRange() {
        QFETCH(double, level);
        QFETCH(double, ripple);
        QFETCH(double, lower);
        QFETCH(double, upper);
        TChart chart;
        chart.resize(ProgramChartSize);
        // Alternately above and below the level.
        AddCurve(chart, -30, 30, 1501, [&](int i, double) { return level + (i % 2 ? -ripple : ripple); });
        QCOMPARE(chart.yAxis->range().lower, lower);
        QCOMPARE(chart.yAxis->range().upper, upper);
    }

    // Data below zero keeps the automatic range of the design, half a unit about a constant.
    void negativeConstantKeepsTheDesignedRange() {
        TChart chart;
        chart.resize(ProgramChartSize);
        AddCurve(chart, 0, 1, 10, [](int, double) { return -2.0; });
        QCOMPARE(chart.yAxis->range().lower, -2.5);
        QCOMPARE(chart.yAxis->range().upper, -1.5);
    }

    // Twenty small zooms into the curve: after each the tick labels of both axes stand apart,
    // whatever their length, for the position and the angle range and at huge magnitudes.
    void labelsNeverOverlapWhileZooming_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<char>("separator");
        // clang-format off
        QTest::newRow("position, mm") << -30.0 << 30.0 << ',';
        QTest::newRow("angle, degrees") << -0.859436692696 << 0.859436692696 << ',';
        QTest::newRow("offset range") << 10.5 << 10.6 << '.';
        QTest::newRow("huge magnitudes") << -4e249 << 4e249 << ',';
        // clang-format on
    }
    void labelsNeverOverlapWhileZooming() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(char, separator);
        FormatSettings.DecimalSeparator = separator;
        TChart chart;
        chart.resize(ProgramChartSize);
        SetProgramAxisTitles(chart);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        AddCurve(chart, from, to, 9999, [](int, double t) { return std::pow(std::cos(60 * t), 2); });
        chart.Flush();
        CheckLabelsApart(*chart.xAxis, "whole curve");
        for (int zoom = 1; zoom <= 20; ++zoom) {
            ZoomDrag(chart, {0.3 + 0.01 * (zoom % 3), 0.1}, {0.72, 0.9});
            chart.Flush();
            const QString when = QStringLiteral("zoom %1").arg(zoom);
            CheckLabelsApart(*chart.xAxis, when);
            CheckLabelsApart(*chart.yAxis, when);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

REGISTER_TEST(ChartAxesTrustTest);
#include "ChartAxesTrustTest.moc"
