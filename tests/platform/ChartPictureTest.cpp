#include "ChartPicture.h"
#include "Chart.h"
#include "ChartImages.h"
#include "Colors.h"
#include "TestRegistry.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A chart at the program's size with a red curve through its middle.
void FillChart(TChart &chart) {
    chart.resize(ProgramChartSize);
    TLineSeries &curve = chart.AddSeries("reálná", clRed);
    curve.AddXY(0, 0.5);
    curve.AddXY(1, 0.5);
    curve.AddXY(1.0001, 0.0); // the axis spans 0 ... 0.5; the line runs along the top
    chart.Flush();
}

QByteArray Contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ChartPictureTest : public QObject {
    Q_OBJECT
private slots:
    // PNG at the chart's size times the device pixel ratio, with the curve's colour where the
    // curve runs.
    void pngReadsBack() {
        QTemporaryDir folder;
        TChart chart;
        FillChart(chart);
        const QString path = folder.filePath("graf.png");
        QCOMPARE(SaveChartPicture(chart, path), std::nullopt);
        const QImage image(path);
        QCOMPARE(image.size(), ProgramChartSize * chart.devicePixelRatioF());
        QVERIFY(CountPixels(image.convertToFormat(QImage::Format_RGB32), clRed) > 100);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"graf.png"});
    }

    void svgIsXmlWithAPath() {
        QTemporaryDir folder;
        TChart chart;
        FillChart(chart);
        const QString path = folder.filePath("graf.svg");
        QCOMPARE(SaveChartPicture(chart, path), std::nullopt);
        QDomDocument document;
        QVERIFY(document.setContent(Contents(path)));
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("svg"));
        // The curve: a path or polyline element in its colour.
        const QString svg = QString::fromUtf8(Contents(path));
        QVERIFY(document.elementsByTagName("path").size() +
                    document.elementsByTagName("polyline").size() >
                0);
        QVERIFY2(svg.contains(QStringLiteral("stroke=\"#ff0000\"")), qPrintable(svg.left(3000)));
    }

    void pdfHasItsHeader() {
        QTemporaryDir folder;
        TChart chart;
        FillChart(chart);
        const QString path = folder.filePath("graf.pdf");
        QCOMPARE(SaveChartPicture(chart, path), std::nullopt);
        QVERIFY(Contents(path).startsWith("%PDF"));
    }

    // A folder that does not exist: the reason comes back and no file is left.
    void unwritableFolderGivesTheReason_data() {
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("png") << QString("graf.png");
        QTest::newRow("svg") << QString("graf.svg");
        QTest::newRow("pdf") << QString("graf.pdf");
        // clang-format on
    }
    void unwritableFolderGivesTheReason() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        TChart chart;
        FillChart(chart);
        const QString path = folder.filePath("chybí/" + name);
        const std::optional<QString> reason = SaveChartPicture(chart, path);
        QVERIFY(reason.has_value());
        QVERIFY(!reason->isEmpty());
        QVERIFY(!QFile::exists(path));
        QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

REGISTER_TEST(ChartPictureTest);
#include "ChartPictureTest.moc"
