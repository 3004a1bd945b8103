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
#include <csignal>
#include <sys/resource.h>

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

// While it exists, no file of the process can grow beyond `bytes`: a write past that fails as
// on a full disk (the signal the system sends for it is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool IsSet() const { return set_; }

private:
    rlimit saved_{};
    void (*savedSignal_)(int) = nullptr;
    bool set_ = false;
};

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

    // A disk that fills up during the save: the reason comes back, an existing picture keeps
    // every byte, and no other file is left, for every format and however much fits.
    void fullDiskLeavesTheOldFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("room"); // bytes a file may have
        // clang-format off
        QTest::newRow("png, part fits") << QString("graf.png") << 4096;
        QTest::newRow("svg, part fits") << QString("graf.svg") << 8192;
        QTest::newRow("pdf, part fits") << QString("graf.pdf") << 2048;
        QTest::newRow("png, nothing fits") << QString("graf.png") << 0;
        // clang-format on
    }
    void fullDiskLeavesTheOldFile() {
        QFETCH(QString, name);
        QFETCH(int, room);
        QTemporaryDir folder;
        TChart chart;
        FillChart(chart);
        const QString path = folder.filePath(name);
        const QByteArray old(20000, 'x'); // larger than any room, written before the limit
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        std::optional<QString> reason;
        {
            const FileSizeLimit full(static_cast<rlim_t>(room));
            QVERIFY(full.IsSet());
            reason = SaveChartPicture(chart, path);
        }
        QVERIFY(reason.has_value());
        QVERIFY2(reason->contains(QStringLiteral("Soubor")), qPrintable(*reason));
        QCOMPARE(Contents(path), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // The suffix names the format, in any case; any other suffix, or none, writes nothing.
    void suffixDecidesTheFormat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start"); // of the content; empty: refused
        // clang-format off
        QTest::newRow("PNG upper case") << QString("GRAF.PNG") << QByteArray("\x89PNG");
        QTest::newRow("Svg mixed case") << QString("graf.Svg") << QByteArray("<?xml");
        QTest::newRow("jpg") << QString("obrazek.jpg") << QByteArray();
        QTest::newRow("no suffix") << QString("graf") << QByteArray();
        // clang-format on
    }
    void suffixDecidesTheFormat() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir folder;
        TChart chart;
        FillChart(chart);
        const QString path = folder.filePath(name);
        const std::optional<QString> reason = SaveChartPicture(chart, path);
        if (start.isEmpty()) {
            QVERIFY(reason.has_value());
            QVERIFY2(reason->contains(QStringLiteral("PNG, SVG nebo PDF")), qPrintable(*reason));
            QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        } else {
            QCOMPARE(reason, std::nullopt);
            QVERIFY(Contents(path).startsWith(start));
        }
    }
};

REGISTER_TEST(ChartPictureTest);
#include "ChartPictureTest.moc"
