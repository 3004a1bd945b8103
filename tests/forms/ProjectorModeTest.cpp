/*
 * Checks the main window's projector mode by switching the checkable NastrojeProjektor action and
 * comparing what the window reports before and after. QTest calls init and cleanup around each
 * test function and each data row, so every case begins with a newly started window and no case
 * depends on another. Sizes, fonts, pens and colours are read before the switch and serve as the
 * base for the expected values. The way back is judged by window images and by the numbers in the
 * curves.
 */
#include "Chart.h"
#include "MainWindowFixture.h"
#include "PlotCurve.h"
#include "ProjectorLines.h"
#include "TestRegistry.h"
#include "zakladni1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The whole window, menu bar included, as it paints once the charts have painted.
QImage GrabWindow(Tzakladni &window) {
    for (TChart *chart : {window.Chart1, window.Chart2})
        chart->Flush();
    QCoreApplication::processEvents();
    // QImage equality also compares the format, so both grabs are brought to one format without
    // alpha and differ only by size or visible pixels.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Copies the numbers out, so a later change to the series cannot alter the list kept for
// comparison.
std::vector<double> SeriesValues(const TLineSeries &series) {
    std::vector<double> values;
    for (int i = 0; i < series.Count(); ++i)
        values.push_back(series.YValue(i));
    return values;
}

} // namespace

class ProjectorModeTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;
    // Valid only between init and cleanup, while the fixture has its window.
    Tzakladni &Window() { return *fixture.window; }

    // A curve held ("Fixuj") beside a live one at another wavelength, with the envelope and
    // the order marks on.
    void DrawHeldAndLive() {
        Window().Button1->click();
        // Ticked between the two clicks: the curve already drawn becomes the held one, and the
        // second click draws beside it.
        Window().CheckBox1->setChecked(true);
        Window().ScrollBar(TSliderRow::Wavelength)->setValue(450);
        Window().Button1->click();
        Window().ToolItem(TTool::Envelope)->setChecked(true);
        Window().ToolItem(TTool::OrderMarks)->setChecked(true);
        QCoreApplication::processEvents();
    }

private slots:
    void init() { QVERIFY(fixture.Start()); }
    void cleanup() { fixture.Stop(); }

    // Off at start-up, the last item before the languages.
    void startsOffBeforeTheLanguages() {
        QVERIFY(Window().NastrojeProjektor->isCheckable());
        QVERIFY(!Window().NastrojeProjektor->isChecked());
        const QMenu &tools = *Window().findChild<QMenu *>(QStringLiteral("Nastroje"));
        const QList<QAction *> items = tools.actions();
        const qsizetype place = items.indexOf(Window().NastrojeProjektor);
        // Neighbours are found by offset from the item, so additions further up the menu do no
        // harm, but one inserted between these entries fails the test.
        QCOMPARE(items.at(place - 1), Window().NastrojeKopirovat);
        QVERIFY(items.at(place + 1)->isSeparator());
        QCOMPARE(items.at(place + 2)->menu()->objectName(), QStringLiteral("Jazyk"));
    }

    // On: the window, its controls and fonts about 1,6 times the design, the charts' fonts
    // too, the curves 4 px, the envelope and the marks wider, the held curve darker.
    void onScalesTheWindowAndWidensTheLines() {
        DrawHeldAndLive();
        Tzakladni &window = Window();
        // All of these are copies taken before the switch; read later, they would already be
        // scaled.
        const QSize size = window.size();
        const QRect button = window.Button1->geometry();
        const int buttonFont = window.Button1->font().pixelSize();
        const int labelFont =
            window.findChild<QLabel *>(QStringLiteral("Label10"))->font().pixelSize();
        const int axisFont = window.Chart1->xAxis->tickLabelFont().pixelSize();
        const int noteFont = window.Chart1->font().pixelSize();
        const double envelopeWidth = window.Chart1->Series(EnvelopeSeriesIndex).Pen().width;
        const double markWidth = window.Chart1->Marks().LineWidth();
        const TColor held = window.Chart1->Series(FirstCurveSeriesIndex).SeriesColor();

        window.NastrojeProjektor->setChecked(true);
        QCoreApplication::processEvents();
        // Expected sizes are rounded to whole pixels: a length of 33 gives 52.8, hence 53.
        QCOMPARE(window.size(), QSize(qRound(size.width() * 1.6), qRound(size.height() * 1.6)));
        QCOMPARE(window.Button1->size(),
                 QSize(qRound(button.width() * 1.6), qRound(button.height() * 1.6)));
        // Needs a font set in pixels, since pixelSize() is -1 for one set in points.
        QCOMPARE(window.Button1->font().pixelSize(), qRound(buttonFont * 1.6));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Label10"))->font().pixelSize(),
                 qRound(labelFont * 1.6));
        QCOMPARE(window.Chart1->xAxis->tickLabelFont().pixelSize(), qRound(axisFont * 1.6));
        // Measured against Chart1's tick labels, so this also requires both charts to start from
        // matching font sizes.
        QCOMPARE(window.Chart2->yAxis->labelFont().pixelSize(), qRound(axisFont * 1.6));
        QCOMPARE(window.Chart1->font().pixelSize(), qRound(noteFont * 1.6));
        for (TChart *chart : {window.Chart1, window.Chart2}) {
            // The curve width is a fixed 4, not a multiple of the earlier width.
            QCOMPARE(chart->Series(FirstCurveSeriesIndex).Pen().width, 4.0);
            QCOMPARE(chart->Series(CurveBesideHeldSeriesIndex).Pen().width, 4.0);
            QVERIFY(chart->Series(EnvelopeSeriesIndex).Pen().width > envelopeWidth);
            QVERIFY(chart->Marks().LineWidth() > markWidth);
        }
        const TColor projected = window.Chart1->Series(FirstCurveSeriesIndex).SeriesColor();
        QCOMPARE(projected, HeldCurveProjectorColour(held));
        // Without this, a colour function that returned its argument would let the comparison
        // above pass with nothing changed.
        QVERIFY(projected != held);
    }

    // Off again: the window paints exactly as at start-up, the curves and texts kept.
    void offGivesTheDesignedWindowBack_data() {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("at start-up") << false;
        QTest::newRow("with a held curve and tools") << true;
    }
    void offGivesTheDesignedWindowBack() {
        QFETCH(bool, drawn);
        Tzakladni &window = Window();
        if (drawn)
            DrawHeldAndLive();
        // Set before the first grab, so the text appears in both images and must survive both
        // switches.
        window.Edit1->setText(QStringLiteral("-25"));
        const QImage before = GrabWindow(window);
        const std::vector<double> held = SeriesValues(window.Chart1->Series(FirstCurveSeriesIndex));
        const std::vector<double> live =
            SeriesValues(window.Chart1->Series(CurveBesideHeldSeriesIndex));

        window.NastrojeProjektor->setChecked(true);
        // Proves that the mode changed the picture; otherwise a switch that did nothing would pass
        // the checks below.
        QVERIFY(GrabWindow(window) != before);
        window.NastrojeProjektor->setChecked(false);
        QCOMPARE(GrabWindow(window), before);
        // Equal pixels do not prove equal data, so the values are compared too.
        QCOMPARE(SeriesValues(window.Chart1->Series(FirstCurveSeriesIndex)), held);
        QCOMPARE(SeriesValues(window.Chart1->Series(CurveBesideHeldSeriesIndex)), live);
        QCOMPARE(window.Edit1->text(), QStringLiteral("-25"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
REGISTER_TEST(ProjectorModeTest);
#include "ProjectorModeTest.moc"
