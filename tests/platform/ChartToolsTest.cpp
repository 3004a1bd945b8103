#include "Chart.h"
#include "ChartImages.h"
#include "Colors.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A left drag from the plot area's middle right and up: the restoring drag.
void RestoreDrag(TChart &chart) {
    const QPoint from = chart.axisRect()->rect().center();
    const QPoint to = from + QPoint(40, -40);
    QTest::mousePress(&chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(&chart, to);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
}

// A curve from x = 0 to 10 with y from 0 to 0.5.
void AddLowCurve(TLineSeries &series) {
    for (int i = 0; i <= 100; ++i)
        series.AddXY(i / 10.0, 0.25 + 0.25 * std::sin(i / 10.0));
}

void CompareRange(const QCPRange &actual, double lower, double upper) {
    QCOMPARE(actual.lower, lower);
    QCOMPARE(actual.upper, upper);
}

// Marks at every whole x value of the visible range, each labelled with its value.
std::vector<TChartMark> WholeNumberMarks(const TChartXView &view) {
    std::vector<TChartMark> marks;
    for (double x = std::ceil(view.lower); x <= view.upper; ++x)
        marks.push_back({x, std::to_string(int(x))});
    return marks;
}

} // namespace

class ChartToolsTest : public QObject {
    Q_OBJECT
private slots:
    // An overlay reaching far beyond the curve: the axes span the curve alone, as without it,
    // and the overlay is drawn, clipped to the plot area.
    void overlayLeavesTheAutomaticRanges() {
        TChart plain, overlaid;
        for (TChart *chart : {&plain, &overlaid}) {
            chart->resize(ProgramChartSize);
            AddLowCurve(chart->AddSeries("reálná", clRed));
        }
        TLineSeries &overlay =
            overlaid.AddOverlaySeries("obálka", clPurple, {1, TSeriesLineStyle::Dash});
        for (int i = -50; i <= 150; ++i)
            overlay.AddXY(i / 10.0, 0.6 - i / 200.0);
        QVERIFY(!overlay.ScalesAxes());
        plain.Flush();
        overlaid.Flush();
        CompareRange(overlaid.xAxis->range(), 0.0, 10.0);
        CompareRange(overlaid.yAxis->range(), plain.yAxis->range().lower,
                     plain.yAxis->range().upper);
        QVERIFY(CountPixels(Grab(overlaid), clPurple) > 100);
        QCOMPARE(CountPixels(Grab(plain), clPurple), 0);
        overlay.Clear();
        overlaid.Flush();
        QCOMPARE(CountDifferingPixels(Grab(plain), Grab(overlaid)), 0);
    }

    // The fixed range replaces the data's span; zoom acts as before and a restoring drag
    // returns to the fixed range, or to the span once the range is lifted.
    void fixedYRangeWithZoomAndRestore_data() {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // clang-format off
        QTest::newRow("fixed at 0 to 1") << true << 0.0 << 1.0;
        QTest::newRow("the data's span") << false << 0.25 + 0.25 * std::sin(4.7) << 0.5;
        // clang-format on
    }
    void fixedYRangeWithZoomAndRestore() {
        QFETCH(bool, fixed);
        QFETCH(double, lower);
        QFETCH(double, upper);
        TChart chart;
        chart.resize(ProgramChartSize);
        AddLowCurve(chart.AddSeries("reálná", clRed));
        chart.SetFixedYRange(TChartRange{0.0, 1.0});
        if (!fixed)
            chart.SetFixedYRange(std::nullopt);
        chart.Flush();
        QCOMPARE(chart.yAxis->range().lower, lower);
        QVERIFY(qAbs(chart.yAxis->range().upper - upper) < 1e-3);
        ZoomDrag(chart, {0.2, 0.2}, {0.5, 0.6});
        chart.Flush();
        QVERIFY(chart.IsZoomed());
        QVERIFY(chart.yAxis->range().upper < upper);
        RestoreDrag(chart);
        chart.Flush();
        QVERIFY(!chart.IsZoomed());
        QCOMPARE(chart.yAxis->range().lower, lower);
        QVERIFY(qAbs(chart.yAxis->range().upper - upper) < 1e-3);
    }

    // Without data the fixed range is not applied: the axes stay as they were.
    void fixedYRangeWaitsForData() {
        TChart chart;
        chart.resize(ProgramChartSize);
        chart.AddSeries("reálná", clRed);
        chart.Flush();
        const QImage before = Grab(chart);
        const QCPRange range = chart.yAxis->range();
        chart.SetFixedYRange(TChartRange{0.0, 1.0});
        chart.Flush();
        CompareRange(chart.yAxis->range(), range.lower, range.upper);
        QCOMPARE(CountDifferingPixels(before, Grab(chart)), 0);
    }

    // The source is asked for the marks of the visible range, so they follow a zoom; each is
    // a line in the mark colour at its pixel column.
    void marksFollowTheVisibleRange() {
        TChart chart;
        chart.resize(ProgramChartSize);
        AddLowCurve(chart.AddSeries("reálná", clRed));
        chart.SetMarkColor(clBlack);
        chart.SetMarkSource(WholeNumberMarks);
        chart.Flush();
        QCOMPARE(chart.Marks().Marks().size(), std::size_t(11));
        const QImage image = Grab(chart);
        const int column = qRound(chart.xAxis->coordToPixel(5.0));
        const int row = chart.axisRect()->rect().center().y();
        int black = 0;
        for (int y = row - 10; y <= row + 10; ++y)
            black += image.pixel(column, y) == qRgb(0, 0, 0);
        QVERIFY2(black >= 5, qPrintable(QString::number(black))); // dotted: every other pixel
        ZoomDrag(chart, {0.3, 0.1}, {0.6, 0.9});
        chart.Flush();
        const QCPRange x = chart.xAxis->range();
        for (const TChartMark &mark : chart.Marks().Marks())
            QVERIFY(x.lower <= mark.x && mark.x <= x.upper);
        QCOMPARE(chart.Marks().Marks().size(), WholeNumberMarks({x.lower, x.upper, {}, {}}).size());
        chart.SetMarkSource({});
        chart.Flush();
        QVERIFY(chart.Marks().Marks().empty());
    }

    // With marks, an overlay, a note and a legend that change at every step, a step that
    // replots only the curves' layer gives the picture a whole replot gives.
    void layerReplotKeepsTheTools() {
        TChart chart;
        chart.resize(ProgramChartSize);
        SetProgramAxisTitles(chart);
        TLineSeries &curve = chart.AddSeries("reálná", clRed);
        TLineSeries &overlay =
            chart.AddOverlaySeries("obálka", clGray, {1, TSeriesLineStyle::Dash});
        chart.SetMarkColor(clBlack);
        chart.SetMarkSource(WholeNumberMarks);
        chart.SetFixedYRange(TChartRange{0.0, 1.0});
        AddFringes(curve);
        chart.Flush();
        QSignalSpy wholeReplots(&chart, &QCustomPlot::afterReplot);
        int curvesOnly = 0;
        for (int i = 1; i <= 10; ++i) {
            curve.Clear();
            overlay.Clear();
            AddFringes(curve, 40 + i * 0.37);
            for (int k = 0; k <= 60; ++k)
                overlay.AddXY(-3.0 + k / 10.0, 1.2 - k / 60.0);
            chart.SetNote(QStringLiteral("krok %1\nR = %2").arg(i).arg(i * 100));
            chart.SetLowerNote(QStringLiteral("%1 %").arg(i * 10));
            chart.SetLegend({{clRed, QStringLiteral("λ = %1 nm").arg(500 + i)}});
            const auto before = wholeReplots.count();
            chart.Flush();
            curvesOnly += wholeReplots.count() == before;
            const QImage stepped = Grab(chart);
            chart.replot();
            QCOMPARE(CountDifferingPixels(stepped, Grab(chart)), 0);
        }
        QVERIFY2(curvesOnly >= 8, qPrintable(QString::number(curvesOnly)));
    }

    // The notes sit in the plot area's left corners, 4 px in from its edges, and are drawn
    // there: with both, the chart differs from a bare one inside their boxes only.
    void notesSitInTheLeftCorners() {
        TChart bare, noted;
        for (TChart *chart : {&bare, &noted}) {
            chart->resize(ProgramChartSize);
            AddFringes(chart->AddSeries("reálná", clRed));
        }
        noted.SetNote(QStringLiteral("nahoře\ndva řádky"));
        noted.SetLowerNote(QStringLiteral("dole 40 %"));
        bare.Flush();
        noted.Flush();
        const QRect plot = noted.axisRect()->rect();
        const QRect upper = noted.Note().BoxRect(), lower = noted.LowerNote().BoxRect();
        QCOMPARE(upper.topLeft(), plot.topLeft() + QPoint(4, 4));
        QCOMPARE(lower.bottomLeft(), plot.bottomLeft() + QPoint(4, -4));
        QVERIFY(!upper.intersects(lower));
        const QImage plain = Grab(bare), withNotes = Grab(noted);
        bool lowerDrawn = false;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != withNotes.pixel(x, y)) {
                    QVERIFY2(upper.contains(x, y) || lower.contains(x, y),
                             qPrintable(QString("%1, %2").arg(x).arg(y)));
                    lowerDrawn = lowerDrawn || lower.contains(x, y);
                }
        QVERIFY(lowerDrawn);
    }

    // A label is centred on its mark, or shifted in just enough to stay inside the plot area.
    void labelStaysInsideThePlotArea_data() {
        QTest::addColumn<double>("mark");
        QTest::addColumn<double>("centre");
        // clang-format off
        QTest::newRow("inside") << 50.0 << 50.0;
        QTest::newRow("at the left edge") << 10.0 << 15.0;
        QTest::newRow("beyond the right edge") << 200.0 << 105.0;
        QTest::newRow("near the right edge") << 107.0 << 105.0;
        // clang-format on
    }
    void labelStaysInsideThePlotArea() {
        QFETCH(double, mark);
        QFETCH(double, centre);
        QCOMPARE(MarkLabelCentre(mark, 10.0, 10.0, 110.0), centre);
        QCOMPARE(MarkLabelCentre(mark, 200.0, 10.0, 110.0), 60.0); // wider than the area
    }

    // With a mark source the plot area makes room for the labels' band above it, where the
    // labels are drawn; without one the chart's layout is as it was.
    void labelsOnABandAboveThePlotArea() {
        TChart chart;
        chart.resize(ProgramChartSize);
        AddFringes(chart.AddSeries("reálná", clRed));
        chart.Flush();
        const QRect plain = chart.axisRect()->rect();
        const QImage before = Grab(chart);
        chart.SetMarkColor(clBlue);
        chart.SetMarkSource(WholeNumberMarks);
        chart.Flush();
        const QRect area = chart.axisRect()->rect();
        QCOMPARE(area.top(), plain.top() + MarkLabelBandHeight(chart.font()));
        QCOMPARE(area.bottom(), plain.bottom());
        const QImage image = Grab(chart);
        int labelPixels = 0;
        for (int y = area.top() - MarkLabelBandHeight(chart.font()); y < area.top(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                labelPixels += image.pixel(x, y) == QColor(Qt::blue).rgb();
        QVERIFY(labelPixels > 10);
        chart.SetMarkSource({});
        chart.Flush();
        QCOMPARE(chart.axisRect()->rect(), plain);
        QCOMPARE(CountDifferingPixels(Grab(chart), before), 0);
    }
};

REGISTER_TEST(ChartToolsTest);
#include "ChartToolsTest.moc"
