// The chart on a scaled screen: run by name, with QT_SCALE_FACTOR=2, 1.5, 1.25 or 1.75.
#include "Chart.h"
#include "ChartImages.h"
#include "ChartPicture.h"
#include "Colors.h"
#include "TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts, over all rows, where runs of the colour begin: on odd or on even device columns.
struct RunStarts {
    int odd = 0;
    int even = 0;
};

RunStarts CountRunStarts(const QImage &image, TColor color) {
    const QRgb wanted = ToQColor(color).rgb();
    RunStarts starts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 1; x < image.width(); ++x) {
            if (image.pixel(x, y) == wanted && image.pixel(x - 1, y) != wanted)
                (x % 2 ? starts.odd : starts.even) += 1;
        }
    }
    return starts;
}

} // namespace

class ChartScaledTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        TChart chart;
        ratio_ = chart.devicePixelRatioF();
        QVERIFY2(ratio_ > 1.0, qPrintable(QString::number(ratio_)));
    }

    // Segment ends on whole logical pixels start most strokes on even device columns (about
    // three in four for these fringes); on whole device pixels odd and even come alike.
    void strokesLandOnDevicePixels() {
        if (ratio_ != 2.0)
            QSKIP("odd and even device columns tell the two roundings apart at ratio 2");
        const Rendering rendering = RenderFringes(true, false);
        QCOMPARE(rendering.image.size(), ProgramChartSize * 2);
        const RunStarts starts = CountRunStarts(rendering.image, clRed);
        QVERIFY(starts.odd + starts.even > 2000);
        QVERIFY2(starts.odd * 4 > starts.even * 3,
                 qPrintable(QStringLiteral("%1 odd, %2 even").arg(starts.odd).arg(starts.even)));
    }

    void decimatedLineLooksLikeTheFullLine_data() {
        AddThinnedLineRows();
    }
    void decimatedLineLooksLikeTheFullLine() {
        QFETCH(bool, zoomed);
        CompareThinnedWithFullLine(zoomed, ratio_);
    }

    // Snapped to device pixels, the line keeps its pen's width and dash pattern.
    void seriesDrawsWithItsOwnPen_data() { AddPenRows(); }
    void seriesDrawsWithItsOwnPen() {
        QFETCH(TSeriesPen, pen);
        TChart chart;
        AddRangeSeries(chart);
        AddFlatLine(chart.AddSeries("flat", clBlue, pen));
        CheckFlatLineStroke(MeasureFlatLine(chart, clBlue), pen, ratio_);
    }

    // A PNG picture is drawn at the screen's pixel ratio: its size and its line in device
    // pixels are those of the chart on the screen.
    void pngAtTheScreensPixelRatio() {
        TChart chart;
        AddRangeSeries(chart);
        const TSeriesPen pen{2.0};
        AddFlatLine(chart.AddSeries("flat", clBlue, pen));
        chart.Flush();
        QTemporaryDir folder;
        const QString path = folder.filePath("graf.png");
        QCOMPARE(SaveChartPicture(chart, path), std::nullopt);
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), ProgramChartSize * ratio_);
        const Stroke onScreen = MeasureFlatLine(chart, clBlue);
        const Stroke saved = MeasureFlatLine(image, chart.axisRect()->rect(), ratio_, clBlue);
        QCOMPARE(saved.thickness, onScreen.thickness);
        QCOMPARE(saved.coveredColumns, saved.plotColumns);
    }

private:
    double ratio_ = 1.0;
};

REGISTER_NAMED_TEST(ChartScaledTest);
#include "ChartScaledTest.moc"
