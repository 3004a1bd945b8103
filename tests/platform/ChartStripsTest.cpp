#include "Chart.h"
#include "ChartImages.h"
#include "Colors.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {

// A grey ramp over the bottom axis' values 0..10: each column's colour tells its value.
TColor RampAt(double x) {
    const int level = std::clamp(static_cast<int>(std::floor(x * 25.0)), 0, 255);
    return RGBColor(level, level, level);
}

struct TStripChart {
    TChart chart;
    TStripChart() {
        chart.resize(ProgramChartSize);
        AddSine(chart.AddSeries("reálná", clRed), 101); // x from 0 to 10
        chart.Flush();
    }
    void SetRamps(int count) {
        chart.SetStrips(std::vector<TChartStrip>(static_cast<std::size_t>(count), {RampAt, {}}));
        chart.Flush();
    }
};

// Every column of the band's middle row has the colour at the column's middle.
int ColumnsOffTheRamp(TChart &chart, const QRect &band) {
    const QImage image = Grab(chart);
    const int y = band.center().y();
    int wrong = 0;
    for (int column = band.left(); column <= band.right(); ++column) {
        const double x = chart.xAxis->pixelToCoord(column + 0.5);
        wrong += image.pixel(column, y) != ToQColor(RampAt(x)).rgb();
    }
    return wrong;
}

} // namespace

class ChartStripsTest : public QObject {
    Q_OBJECT
private slots:
    // The plot area gives the bands its height; the widget keeps its size; none gives it back.
    void plotAreaGivesUpTheHeight_data() {
        QTest::addColumn<int>("strips");
        // clang-format off
        QTest::newRow("one strip") << 1;
        QTest::newRow("two strips") << 2;
        // clang-format on
    }
    void plotAreaGivesUpTheHeight() {
        QFETCH(int, strips);
        TStripChart shown;
        const QRect plain = shown.chart.axisRect()->rect();
        shown.SetRamps(strips);
        const QRect withStrips = shown.chart.axisRect()->rect();
        QCOMPARE(shown.chart.size(), ProgramChartSize);
        QCOMPARE(withStrips.height(), plain.height() - ChartStripsHeight);
        QCOMPARE(withStrips.left(), plain.left());
        QCOMPARE(withStrips.width(), plain.width());
        const QRect last = shown.chart.Strips().StripRect(std::size_t(strips - 1));
        QCOMPARE(last.bottom(), plain.bottom());
        QCOMPARE(shown.chart.Strips().StripRect(0).top(), withStrips.bottom() + 1);
        shown.SetRamps(0);
        QCOMPARE(shown.chart.axisRect()->rect(), plain);
    }

    // Each column shows the colour at its value of the bottom axis, before and after a zoom.
    void columnsFollowTheAxis() {
        TStripChart shown;
        shown.SetRamps(2);
        for (std::size_t i = 0; i < 2; ++i)
            QCOMPARE(ColumnsOffTheRamp(shown.chart, shown.chart.Strips().StripRect(i)), 0);
        ZoomDrag(shown.chart, {0.25, 0.1}, {0.5, 0.9});
        QVERIFY(shown.chart.IsZoomed());
        shown.chart.Flush();
        QVERIFY(shown.chart.xAxis->range().upper < 6);
        QCOMPARE(ColumnsOffTheRamp(shown.chart, shown.chart.Strips().StripRect(0)), 0);
    }

    // A strip given all its columns at once gets every column's value, left to right, and
    // its colours land where colourAt's would.
    void wholeRowOfColumns() {
        TStripChart shown;
        std::vector<double> asked;
        TChartStrip whole;
        whole.coloursAt = [&asked](const std::vector<double> &xs) {
            asked = xs;
            std::vector<TColor> colours;
            for (double x : xs)
                colours.push_back(RampAt(x));
            return colours;
        };
        shown.chart.SetStrips({whole});
        shown.chart.Flush();
        const QRect band = shown.chart.Strips().StripRect(0);
        QCOMPARE(ColumnsOffTheRamp(shown.chart, band), 0);
        QCOMPARE(int(asked.size()), band.width());
        QVERIFY(std::is_sorted(asked.begin(), asked.end()));
    }

    // A step that leaves the axes alone redraws the bands with the curves' layer alone, with
    // the pixels of a whole replot.
    void layerReplotEqualsWholeReplot() {
        TStripChart shown;
        shown.SetRamps(1);
        shown.chart.Series(0).Clear();
        AddSine(shown.chart.Series(0), 101);
        shown.chart.SetStrips({{[](double x) { return RampAt(10 - x); }, {}}});
        QSignalSpy wholeReplots(&shown.chart, &QCustomPlot::afterReplot);
        shown.chart.Flush();
        QCOMPARE(wholeReplots.count(), 0);
        const QImage layerOnly = Grab(shown.chart);
        shown.chart.replot();
        QCOMPARE(CountDifferingPixels(layerOnly, Grab(shown.chart)), 0);
    }

    // A band's text is written across its middle.
    void textIsWritten() {
        TStripChart shown;
        shown.chart.SetStrips({{[](double) { return RGBColor(128, 128, 128); }, "neviditelné"}});
        shown.chart.Flush();
        const QRect band = shown.chart.Strips().StripRect(0);
        const QImage image = Grab(shown.chart).copy(band);
        QVERIFY(CountPixels(image, clBlack) > 20);
        QVERIFY(CountPixels(image, RGBColor(128, 128, 128)) > band.width() * band.height() / 2);
    }

    // Beyond the span of computed points the strip is a neutral grey with a dark hatch, never
    // the black of a dark fringe; inside it the columns keep their colours.
    void beyondTheComputedPointsAHatch() {
        TStripChart f;
        TChartStrip strip{[](double) { return clBlack; }, {}};
        strip.computed = TChartSpan{4.0, 6.0};
        f.chart.SetStrips({strip});
        f.chart.Flush();
        const QRect band = f.chart.Strips().StripRect(0);
        const QImage image = Grab(f.chart);
        int black = 0, beyondBlack = 0, light = 0, hatch = 0;
        for (int column = band.left(); column <= band.right(); ++column) {
            const double x = f.chart.xAxis->pixelToCoord(column + 0.5);
            for (int y = band.top(); y < band.bottom(); ++y) { // the bottom axis' line is the last row
                const QRgb pixel = image.pixel(column, y);
                const bool inside = x >= 4.0 && x <= 6.0;
                if (inside)
                    black += pixel == QColor(Qt::black).rgb();
                else if (pixel == QColor(Qt::black).rgb())
                    ++beyondBlack;
                else
                    (qGray(pixel) > 160 ? light : hatch) += 1;
            }
        }
        const int insideColumns = qRound(2.0 / 10.0 * band.width());
        QVERIFY(std::abs(black - insideColumns * (band.height() - 1)) <= 2 * band.height());
        QCOMPARE(beyondBlack, 0);
        QVERIFY(light > 4 * hatch && hatch > 0); // mostly grey, with the hatch's lines
    }
};

REGISTER_TEST(ChartStripsTest);
#include "ChartStripsTest.moc"
