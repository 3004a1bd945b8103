#include "Chart.h"
#include "ChartImages.h"
#include "Colors.h"
#include "TestRegistry.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class ChartLayersTest : public QObject {
    Q_OBJECT
private slots:
    // New fringes over the same x span: the axes draw the same pixels, so only the curves'
    // buffer is drawn anew, and the picture is the one a whole replot gives.
    void curvesAloneRedrawnWhileTheAxesStay_data() {
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<double>("step");
        // clang-format off
        QTest::newRow("automatic ranges, small steps") << false << 0.01;
        QTest::newRow("automatic ranges, larger steps") << false << 0.37;
        QTest::newRow("zoomed ranges kept") << true << 0.37;
        // clang-format on
    }
    void curvesAloneRedrawnWhileTheAxesStay() {
        QFETCH(bool, zoomed);
        QFETCH(double, step);
        TChart chart;
        chart.resize(ProgramChartSize);
        SetProgramAxisTitles(chart);
        TLineSeries &series = chart.AddSeries("reálná", clRed);
        AddFringes(series);
        chart.Flush();
        if (zoomed)
            ZoomDrag(chart, {0.3, 0.2}, {0.45, 0.9});
        chart.Flush();
        QImage previous = Grab(chart);
        QSignalSpy wholeReplots(&chart, &QCustomPlot::afterReplot);
        int curvesOnly = 0;
        for (int i = 1; i <= 20; ++i) {
            series.Clear();
            AddFringes(series, 40 + i * step);
            const auto before = wholeReplots.count();
            chart.Flush();
            curvesOnly += wholeReplots.count() == before;
            const QImage stepped = Grab(chart);
            QVERIFY2(CountDifferingPixels(previous, stepped) > 0, "the new curve is drawn");
            chart.replot();
            QCOMPARE(CountDifferingPixels(stepped, Grab(chart)), 0);
            previous = stepped;
        }
        QVERIFY2(curvesOnly >= 15, qPrintable(QString::number(curvesOnly)));
    }

    // Painted in place: a step that redraws the curves alone paints only their part of the
    // window, and the window then shows what a whole replot paints, with the marks above the
    // plot area and the strips below it moving too.
    // A step after one that drew only pixel columns and boxes of text restores only those,
    // and not those the first curve drawn fills again (most of them, in small steps); a
    // sparse curve's long segments are stroked, and the step after it restores the whole plot
    // area.
    void windowShowsTheWholeReplotAfterCurveSteps_data() {
        QTest::addColumn<bool>("marksAndStrips");
        QTest::addColumn<bool>("sparseEveryOther");
        QTest::addColumn<bool>("boxes");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("heldCurveBelow");
        QTest::newRow("curve alone") << false << false << false << 0.37 << false;
        QTest::newRow("curve alone in small steps") << false << false << false << 0.004 << false;
        QTest::newRow("marks and strips") << true << false << false << 0.37 << false;
        QTest::newRow("dense and sparse curves in turn") << false << true << false << 0.37 << false;
        QTest::newRow("legend, note and a changing facts box")
            << false << false << true << 0.37 << false;
        QTest::newRow("a held curve below, small steps")
            << false << false << false << 0.004 << true;
    }
    void windowShowsTheWholeReplotAfterCurveSteps() {
        QFETCH(bool, marksAndStrips);
        QFETCH(bool, sparseEveryOther);
        QFETCH(bool, boxes);
        QFETCH(double, step);
        QFETCH(bool, heldCurveBelow);
        TChart chart;
        chart.resize(ProgramChartSize);
        SetProgramAxisTitles(chart);
        if (heldCurveBelow)
            AddFringes(chart.AddSeries("držená", clBlue), 40.3);
        TLineSeries &series = chart.AddSeries("reálná", clRed);
        double frequency = 40;
        if (marksAndStrips) {
            chart.SetMarkSource([&frequency](const TChartXView &) {
                return std::vector<TChartMark>{{frequency / 40 - 1.5, "A"}, {1.0, {}}};
            });
            chart.SetStrips({{[&frequency](double x) {
                                  const int level = int(std::fmod(std::abs(x * frequency), 256));
                                  return RGBColor(level, 0, 255 - level);
                              },
                              {}}});
        }
        AddFringes(series, frequency);
        if (boxes) {
            chart.SetLegend({{clRed, QStringLiteral("reálná")}});
            chart.SetNote(QStringLiteral("kresleno přesně po pixelech"));
        }
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QCoreApplication::processEvents();
        QSignalSpy wholeReplots(&chart, &QCustomPlot::afterReplot);
        for (int i = 1; i <= 8; ++i) {
            frequency = 40 + i * step;
            series.Clear();
            AddFringes(series, frequency, sparseEveryOther && i % 2 ? 41 : 9999);
            if (boxes)
                chart.SetFacts(i % 3 != 2 ? QStringLiteral("Proužky po %1 mm\nŘád m = %2")
                                                .arg(frequency, 0, 'f', 2)
                                                .arg(100 + i)
                                          : QStringLiteral("Řád 7")); // a smaller box
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        QVERIFY2(wholeReplots.count() < 8, "the curves alone are redrawn");
        const QImage shown = chart.screen()
                                 ->grabWindow(chart.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        chart.replot();
        QCOMPARE(CountDifferingPixels(shown, Grab(chart)), 0);
    }

    void axesRedrawnWhenTheirPixelsChange() {
        TChart chart;
        chart.resize(ProgramChartSize);
        TLineSeries &series = chart.AddSeries("reálná", clRed);
        AddSine(series, 100);
        chart.Flush();
        QSignalSpy wholeReplots(&chart, &QCustomPlot::afterReplot);
        series.AddXY(25, 0.5); // x now runs to 25 instead of 9.9
        chart.Flush();
        QCOMPARE(wholeReplots.count(), 1);
        chart.SetBottomAxisTitle(QStringLiteral("úhel [°]"));
        chart.Flush();
        QCOMPARE(wholeReplots.count(), 2);
    }

    // A shown chart is painted once per change, with the new points already handed over.
    void onePaintPerChange() {
        TChart chart;
        chart.resize(ProgramChartSize);
        TLineSeries &series = chart.AddSeries("reálná", clRed);
        AddSine(series, 100);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QCoreApplication::processEvents();
        PaintCounter paints;
        chart.installEventFilter(&paints);
        for (int change = 1; change <= 3; ++change) {
            series.Clear();
            AddSine(series, 100 + change);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(paints.count, change);
            QCOMPARE(chart.graph(0)->dataCount(), 100 + change);
        }
    }
};

REGISTER_TEST(ChartLayersTest);
#include "ChartLayersTest.moc"
