/*
 * Exercises a chart through its public calls: how a series stores its points, which ranges the
 * axes take from them, which pixels come out, when a replot happens and what the cursor reports. A
 * test usually builds a chart of its own and adds points, then calls Flush before reading axis
 * ranges or Grab before counting pixels of an exact colour. Grab is often called without a Flush,
 * since painting has to bring pending changes in by itself. The decimal separator and the
 * application palette are shared by the whole process, so they are put back after a test changes
 * them.
 */
#include "Chart.h"
#include "ChartImages.h"
#include "ColorConversion.h"
#include "Colors.h"
#include "FormatSettings.h"
#include "TestRegistry.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <optional>

namespace {

// The points one by one, or in calls of AddXYs with an empty point before each: all in one,
// or the first half and then the rest.
void AddPoints(TLineSeries &series, const QList<QPointF> &points, int calls) {
    // Zero does not mean that nothing is added: it selects AddXY, so that callers can expect one
    // result from both ways of adding.
    if (calls == 0) {
        for (const QPointF &p : points)
            series.AddXY(p.x(), p.y());
        return;
    }
    // The series is told twice the number of points, because each even index answers with an empty
    // point. For two points the indices 0 to 3 give empty, some[0], empty, some[1], as i / 2
    // rounds down.
    const auto addXYs = [&series](const QList<QPointF> &some) {
        series.AddXYs(2 * std::size_t(some.size()), [&some](std::size_t i) {
            if (i % 2 == 0)
                return std::optional<TChartPoint>();
            const QPointF &p = some[qsizetype(i / 2)];
            return std::optional<TChartPoint>({p.x(), p.y()});
        });
    };
    if (calls == 1) {
        addXYs(points);
        return;
    }
    // An odd count puts the extra point into the second call: three points are split into one and
    // two. For the points with x = 1, 3, 2, 4 the second call starts at 2, below the 3 already
    // stored, so a bulk call has to merge and not just append.
    addXYs(points.first(points.size() / 2));
    addXYs(points.sliced(points.size() / 2));
}

} // namespace

// Qt Test runs each private slot as a test, apart from cleanup and the _data slots, which fill the
// rows for the slot of the same name.
class ChartTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every row, also when one has failed. A comma left behind would
    // otherwise change the tick labels of later tests.
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    void pointsKeptInXOrder_data() {
        QTest::addColumn<QList<QPointF>>("added");
        QTest::addColumn<QList<QPointF>>("stored");
        // clang-format off
        QTest::newRow("ascending x appended") << QList<QPointF>{{1, 10}, {2, 20}, {3, 30}} << QList<QPointF>{{1, 10}, {2, 20}, {3, 30}};
        QTest::newRow("smaller x inserted in place") << QList<QPointF>{{1, 10}, {3, 30}, {2, 20}, {4, 40}} << QList<QPointF>{{1, 10}, {2, 20}, {3, 30}, {4, 40}};
        QTest::newRow("smallest x inserted first") << QList<QPointF>{{2, 20}, {3, 30}, {-1, 5}} << QList<QPointF>{{-1, 5}, {2, 20}, {3, 30}};
        // The second point with x = 1 arrives after x = 3 and has to land between (1, 10) and (3,
        // 30): behind its equals, but before anything larger.
        QTest::newRow("equal x kept in arrival order") << QList<QPointF>{{1, 10}, {3, 30}, {1, 11}, {3, 31}} << QList<QPointF>{{1, 10}, {1, 11}, {3, 30}, {3, 31}};
        // clang-format on
    }
    void pointsKeptInXOrder() {
        QFETCH(QList<QPointF>, added);
        QFETCH(QList<QPointF>, stored);
        // A new chart for each way of adding keeps the results apart. The comparison also shows
        // that empty points are not stored, since they would lengthen the list.
        for (const int calls : {0, 1, 2}) {
            TChart chart;
            TLineSeries &series = chart.AddSeries("s", clRed);
            AddPoints(series, added, calls);
            QList<QPointF> actual;
            for (int i = 0; i < series.Count(); ++i)
                actual.append({series.XValue(i), series.YValue(i)});
            QCOMPARE(actual, stored);
        }
    }

    void seriesListKeepsTitlesAndColours() {
        TChart chart;
        chart.AddSeries("reálná", clRed);
        chart.AddSeries("imaginární", clBlue);
        QCOMPARE(chart.SeriesCount(), 2);
        QCOMPARE(chart.Series(1).Title(), std::string("imaginární"));
        QCOMPARE(chart.Series(0).SeriesColor(), clRed);
    }

    // What is painted right after the calls, grabbed or rendered, shows them.
    void paintingShowsTheLatestChange() {
        TChart chart;
        chart.resize(ProgramChartSize);
        TLineSeries &series = chart.AddSeries("s", clRed);
        AddSine(series, 100);
        // There is no Flush before this Grab or the later ones, so the painting itself must apply
        // what is pending.
        QVERIFY(CountPixels(Grab(chart), clRed) > 500);

        series.SetSeriesColor(clBlue);
        QImage rendered(ProgramChartSize, QImage::Format_RGB32);
        chart.render(&rendered);
        // Not one red pixel may remain: the line is redrawn in the new colour, not painted over
        // the old picture.
        QCOMPARE(CountPixels(rendered, clRed), 0);
        QVERIFY(CountPixels(rendered, clBlue) > 500);

        series.Clear();
        QCOMPARE(series.Count(), 0);
        QCOMPARE(CountPixels(Grab(chart), clBlue), 0);

        // The colour is not set again after Clear, so this also checks that clearing removes the
        // points and keeps the series' colour.
        AddPoints(series, {{0, 0}, {5, 1}}, 1);
        QVERIFY(CountPixels(Grab(chart), clBlue) > 500);
    }

    // A system colour is taken from the palette in force when the chart is drawn.
    void systemColourFollowsThePalette() {
        TChart chart;
        chart.resize(ProgramChartSize);
        AddSine(chart.AddSeries("s", clHighlight), 100);
        const QPalette saved = QGuiApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::Highlight, QColor(255, 0, 255));
        QGuiApplication::setPalette(palette);
        const int magenta = CountPixels(Grab(chart), RGBColor(255, 0, 255));
        palette.setColor(QPalette::Highlight, QColor(0, 255, 255));
        QGuiApplication::setPalette(palette);
        const int cyan = CountPixels(Grab(chart), RGBColor(0, 255, 255));
        QGuiApplication::setPalette(saved);
        // The counts are checked only now because a failing QVERIFY returns from the function at
        // once. Checked earlier, it would leave the changed palette in force for the tests that
        // follow.
        QVERIFY(magenta > 500);
        QVERIFY(cyan > 500);
    }

    // The sunken bevel: dark along the top and left edges, light along the bottom and right
    // ones, in the widget's palette at every change of it, the bottom row included.
    void bevelFollowsThePalette() {
        TChart chart;
        chart.resize(ProgramChartSize);
        AddSine(chart.AddSeries("s", clRed), 100);
        // One point on each edge, well away from the corners where dark and light meet. They are
        // fixed pixel positions, so they have to change together with ProgramChartSize.
        const QPoint top(300, 0), left(0, 190), bottom(300, 378), right(600, 190);
        // Two palettes in turn on the same chart: a bevel that kept the colours of its first
        // drawing would pass the first round and fail the second.
        for (const auto &[dark, light] : {std::pair{QColor(10, 0, 120), QColor(250, 240, 0)},
                                          std::pair{QColor(0, 90, 0), QColor(255, 0, 200)}}) {
            QPalette palette = chart.palette();
            palette.setColor(QPalette::Dark, dark);
            palette.setColor(QPalette::Light, light);
            chart.setPalette(palette);
            const QImage picture = Grab(chart);
            for (const QPoint &at : {top, left})
                QCOMPARE(picture.pixelColor(at), dark);
            for (const QPoint &at : {bottom, right})
                QCOMPARE(picture.pixelColor(at), light);
        }
    }

    void lineIsTwoPixelsWide() {
        TChart chart;
        chart.resize(ProgramChartSize);
        TLineSeries &series = chart.AddSeries("s", clRed);
        series.AddXY(0, 0);
        series.AddXY(1, 1); // sets the y range
        // Both points of this line have y = 0.5, so alone it would give the y axis no extent. The
        // red diagonal supplies the range from 0 to 1.
        chart.AddSeries("flat", clBlue).AddXY(0, 0.5);
        chart.Series(1).AddXY(1, 0.5);
        const QImage image = Grab(chart);
        // The diagonal crosses the flat line at x = 0.5, the centre of the plot area. Counting 40
        // pixels to the right keeps red from covering blue, or the other way round.
        const int middle = chart.axisRect()->center().x() + 40;
        int blueRows = 0;
        for (int y = 0; y < image.height(); ++y)
            blueRows += image.pixel(middle, y) == ToQColor(clBlue).rgb();
        // Only pixels of the exact colour are counted, so a line smeared over three rows with
        // blended edges would fail too.
        QCOMPARE(blueRows, 2);
    }

    // A series added with a pen of its own hands that pen to its graph and draws with it; a
    // new colour keeps the pen.
    void seriesDrawsWithItsOwnPen_data() { AddPenRows(); }
    // The rows come from a shared helper, which has to supply the columns pen and qtStyle under
    // exactly these names.
    void seriesDrawsWithItsOwnPen() {
        QFETCH(TSeriesPen, pen);
        QFETCH(Qt::PenStyle, qtStyle);
        TChart chart;
        AddRangeSeries(chart);
        TLineSeries &series = chart.AddSeries("flat", clBlue, pen);
        AddFlatLine(series);
        CheckFlatLineStroke(MeasureFlatLine(chart, clBlue), pen, 1.0);
        series.SetSeriesColor(clLime);
        chart.Flush();
        // Graph 1 belongs to the flat line, as the range series was added first and has graph 0.
        const QPen drawn = chart.graph(1)->pen();
        QCOMPARE(drawn.color(), ToQColor(clLime));
        QCOMPARE(drawn.widthF(), pen.width);
        QCOMPARE(drawn.style(), qtStyle);
    }

    // A new pen redraws the points already added.
    void newPenRedrawsTheLine() {
        TChart chart;
        AddRangeSeries(chart);
        TLineSeries &series = chart.AddSeries("flat", clBlue);
        AddFlatLine(series);
        // Measured once with the default pen, so that the line has already been drawn when the pen
        // changes.
        CheckFlatLineStroke(MeasureFlatLine(chart, clBlue), TSeriesPen{}, 1.0);
        const TSeriesPen dashed{1, TSeriesLineStyle::Dash};
        series.SetPen(dashed);
        CheckFlatLineStroke(MeasureFlatLine(chart, clBlue), dashed, 1.0);
        // The points must survive the change of pen: none dropped, none added a second time.
        QCOMPARE(series.Count(), 4000);
    }

    // Adding thousands of points replots once, when the chart is painted.
    void addingPointsReplotsOncePerPaint() {
        TChart chart;
        chart.resize(ProgramChartSize);
        TLineSeries &series = chart.AddSeries("s", clRed);
        chart.show();
        // The window's first paint has to be over before the spy is connected, or its replot could
        // be counted with the ones under test.
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QSignalSpy replots(&chart, &QCustomPlot::afterReplot);
        series.Clear();
        AddSine(series, 5000);
        QTRY_COMPARE(replots.count(), 1);
        // The check above succeeds as soon as the first replot arrives. The extra wait gives a
        // surplus one time to show up.
        QTest::qWait(50);
        QCOMPARE(replots.count(), 1);
        // The sine's points lie 0.1 apart from x = 0, so the last of 5000 is at 4999 * 0.1 =
        // 499.9. The single replot therefore saw all of them.
        QCOMPARE(chart.xAxis->range().upper, 499.9);
    }

    void axesSpanAllDataExactly_data() {
        QTest::addColumn<QList<QPointF>>("first");
        QTest::addColumn<QList<QPointF>>("second");
        QTest::addColumn<QCPRange>("x");
        QTest::addColumn<QCPRange>("y");
        // clang-format off
        QTest::newRow("both series") << QList<QPointF>{{-3, 0.2}, {2, 1}} << QList<QPointF>{{-1, -0.5}, {5, 0.7}} << QCPRange(-3, 5) << QCPRange(-0.5, 1);
        // The smallest and largest y belong to the two inner points. A range taken from the ends
        // of the line would be 0.5 to 0.5.
        QTest::newRow("extremes inside the line") << QList<QPointF>{{0, 0.5}, {1, 0.01}, {2, 0.99}, {3, 0.5}} << QList<QPointF>{} << QCPRange(0, 3) << QCPRange(0.01, 0.99);
        // The point that arrives last has the smallest x, so the lower bound cannot be taken from
        // the first arrival.
        QTest::newRow("out-of-order point is the smallest x") << QList<QPointF>{{1, 1}, {2, 2}, {0.25, 1.5}} << QList<QPointF>{} << QCPRange(0.25, 2) << QCPRange(1, 2);
        // The empty first series must not count as data at zero, which would stretch both axes
        // down to 0.
        QTest::newRow("only the second series") << QList<QPointF>{} << QList<QPointF>{{10, 100}, {20, 300}} << QCPRange(10, 20) << QCPRange(100, 300);
        // clang-format on
    }
    void axesSpanAllDataExactly() {
        QFETCH(QList<QPointF>, first);
        QFETCH(QList<QPointF>, second);
        QFETCH(QCPRange, x);
        QFETCH(QCPRange, y);
        for (const int calls : {0, 1, 2}) {
            TChart chart;
            chart.resize(ProgramChartSize);
            for (const auto &points : {first, second})
                AddPoints(chart.AddSeries("s", clRed), points, calls);
            chart.Flush();
            // QCPRange compares its bounds exactly, without the tolerance QCOMPARE has for plain
            // doubles, so the axes may add no margin around the data.
            QCOMPARE(chart.xAxis->range(), x);
            QCOMPARE(chart.yAxis->range(), y);
        }
    }

    // Clearing forgets the old extremes: the axes shrink to the new data.
    void axesFollowNewData() {
        TChart chart;
        chart.resize(ProgramChartSize);
        TLineSeries &series = chart.AddSeries("s", clRed);
        series.AddXY(-10, -5);
        series.AddXY(10, 5);
        // This Flush gives the axes the wide ranges first. Without it the test could not tell axes
        // that shrink from axes that only ever grow.
        chart.Flush();
        series.Clear();
        series.AddXY(1, 0.25);
        series.AddXY(2, 0.5);
        chart.Flush();
        QCOMPARE(chart.xAxis->range(), QCPRange(1, 2));
        QCOMPARE(chart.yAxis->range(), QCPRange(0.25, 0.5));
    }

    // Data an axis cannot span as it is still gives finite, usable ranges and cursor values.
    void degenerateDataGivesUsableAxes_data() {
        QTest::addColumn<QList<QPointF>>("points");
        // clang-format off
        QTest::newRow("no points") << QList<QPointF>{};
        QTest::newRow("one point") << QList<QPointF>{{2, 3}};
        QTest::newRow("all x equal") << QList<QPointF>{{1, 0}, {1, 1}, {1, 2}};
        QTest::newRow("all y equal") << QList<QPointF>{{0, 7}, {1, 7}};
        // Neighbouring doubles near 1e20 are 16384 apart, so widening the range by a constant such
        // as 1 would change nothing and leave it empty.
        QTest::newRow("huge equal values") << QList<QPointF>{{1e20, -1e20}, {1e20, -1e20}};
        // clang-format on
    }
    void degenerateDataGivesUsableAxes() {
        QFETCH(QList<QPointF>, points);
        TChart chart;
        chart.resize(ProgramChartSize);
        TLineSeries &series = chart.AddSeries("s", clRed);
        for (const QPointF &p : points)
            series.AddXY(p.x(), p.y());
        QVERIFY(!Grab(chart).isNull());
        for (const QCPRange &range : {chart.xAxis->range(), chart.yAxis->range()}) {
            QVERIFY(std::isfinite(range.lower) && std::isfinite(range.upper));
            // The bounds must differ strictly: converting between pixels and values divides by the
            // width of the range.
            QVERIFY(range.lower < range.upper);
        }
        for (const QPointF &p : points) {
            QVERIFY(chart.xAxis->range().contains(p.x()));
            QVERIFY(chart.yAxis->range().contains(p.y()));
        }
        // Starting from NaN makes the check fail if the call leaves either value unwritten. The
        // test sends no mouse event, so the values must be usable before the mouse has ever moved.
        double x = qQNaN(), y = qQNaN();
        series.GetCursorValues(x, y);
        QVERIFY(std::isfinite(x) && std::isfinite(y));
    }

    void tickLabelsUseTheDecimalSeparator_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("other");
        // clang-format off
        QTest::newRow("comma") << ',' << ".";
        QTest::newRow("point") << '.' << ",";
        // clang-format on
    }
    void tickLabelsUseTheDecimalSeparator() {
        QFETCH(char, separator);
        QFETCH(QString, other);
        // Set before the chart exists, so that no label can have been made with the previous
        // separator.
        FormatSettings.DecimalSeparator = separator;
        TChart chart;
        chart.resize(ProgramChartSize);
        TLineSeries &series = chart.AddSeries("s", clRed);
        series.AddXY(0, 0);
        // A range up to 1.5 brings fractional ticks; labels with whole numbers only would contain
        // no separator to look for.
        series.AddXY(1.5, 1);
        chart.Flush();
        // The labels are joined by spaces, so a point or comma found in the text can only come
        // from a label.
        const QString labels = QStringList(chart.xAxis->tickVectorLabels().toList()).join(' ') +
                               ' ' +
                               QStringList(chart.yAxis->tickVectorLabels().toList()).join(' ');
        QVERIFY2(labels.contains(QChar(separator)), qPrintable(labels));
        QVERIFY2(!labels.contains(other), qPrintable(labels));
    }

    // The fast path draws exactly what every point drawn straight by QCustomPlot (adaptive
    // sampling off) draws.
    void decimatedLineLooksLikeTheFullLine_data() { AddThinnedLineRows(); }
    void decimatedLineLooksLikeTheFullLine() {
        QFETCH(bool, zoomed);
        CompareThinnedWithFullLine(zoomed, 1);
    }

    void cursorValuesAreAxisValuesUnderTheMouse_data() {
        QTest::addColumn<double>("across");
        QTest::addColumn<double>("down");
        QTest::addColumn<bool>("doubleClick");
        // clang-format off
        QTest::newRow("centre, double-click") << 0.5 << 0.5 << true;
        QTest::newRow("top-left corner, double-click") << 0.0 << 0.0 << true;
        QTest::newRow("near bottom-right, double-click") << 0.9 << 0.9 << true;
        // The only row without a button press: moving the mouse alone has to update the values.
        QTest::newRow("a quarter in, hovering") << 0.25 << 0.75 << false;
        // clang-format on
    }
    void cursorValuesAreAxisValuesUnderTheMouse() {
        QFETCH(double, across);
        QFETCH(double, down);
        QFETCH(bool, doubleClick);
        TChart chart;
        chart.resize(ProgramChartSize);
        TLineSeries &series = chart.AddSeries("s", clRed);
        // The data span 10 in x and 1 in y, which the expected values below rely on.
        series.AddXY(-2, 0);
        series.AddXY(8, 1);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // The axes and the plot rectangle have to be final before the fractions are turned into a
        // pixel position.
        chart.Flush();
        const QRect plot = chart.axisRect()->rect();
        const QPoint at(plot.left() + qRound(across * plot.width()),
                        plot.top() + qRound(down * plot.height()));
        if (doubleClick) {
            QTest::mouseDClick(&chart, Qt::LeftButton, {}, at);
            QTest::mouseRelease(&chart, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseMove(&chart, at);
        }
        double x = 0, y = 0;
        series.GetCursorValues(x, y);
        // The value of one pixel on each axis, used as tolerance because the position was rounded
        // to whole pixels.
        const double pixelX = 10.0 / plot.width(), pixelY = 1.0 / plot.height();
        // For 0.25 across and 0.75 down, x should be -2 + 10 * 0.25 = 0.5 and y 1 - 0.75 = 0.25.
        // The y value is subtracted because pixel rows count downwards and the axis upwards.
        QVERIFY2(std::abs(x - (-2 + 10 * across)) <= pixelX, qPrintable(QString::number(x)));
        QVERIFY2(std::abs(y - (1 - down)) <= 1.5 * pixelY, qPrintable(QString::number(y)));
    }
};

REGISTER_TEST(ChartTest);
#include "ChartTest.moc"
