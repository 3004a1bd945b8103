#include "Chart.h"
#include "Colors.h"
#include "ColorConversion.h"
#include "PlotCurve.h"
#include "MainWindowFixture.h"
#include "StripColourOfLight.h"
#include "TestRegistry.h"
#include "napoveda1.h"
#include "zakladni1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The window below the menu bar as it paints now.
QImage GrabClient(Tzakladni &window) {
    QCoreApplication::processEvents();
    return window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QList<QAction *> CheckItems(Tzakladni &window) {
    return {window.ToolItems.begin(), window.ToolItems.end()};
}

void SwitchAll(Tzakladni &window, bool on) {
    for (QAction *item : CheckItems(window))
        item->setChecked(on);
}

// Draws with the given range texts and lets the charts paint.
void DrawRange(Tzakladni &window, const QString &from, const QString &to) {
    window.Edit1->setText(from);
    window.Edit2->setText(to);
    window.Button1->click();
    QCoreApplication::processEvents();
}

std::vector<double> EnvelopeValues(TChart &chart) {
    std::vector<double> values;
    TLineSeries &envelope = chart.Series(EnvelopeSeriesIndex);
    for (int i = 0; i < envelope.Count(); ++i)
        values.push_back(envelope.YValue(i));
    return values;
}

// The series' intensity at x, linear between its points.
double IntensityAt(const TLineSeries &series, double x) {
    for (int i = 1; i < series.Count(); ++i) {
        const double x0 = series.XValue(i - 1), x1 = series.XValue(i);
        if (x >= x0 && x <= x1)
            return series.YValue(i - 1) + (x - x0) / (x1 - x0) * (series.YValue(i) - series.YValue(i - 1));
    }
    return 0.0;
}

// The columns of a strip whose colour is off by more than one step in a channel from the
// strip colour of the curve's intensity at the column's middle (in greys with blackOnly).
int ColumnsOffTheCurve(TChart &chart, std::size_t strip, const TLineSeries &curve, double nm,
                       bool blackOnly = false) {
    chart.Flush();
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect band = chart.Strips().StripRect(strip);
    int off = 0;
    for (int column = band.left(); column <= band.right(); ++column) {
        const double x = chart.xAxis->pixelToCoord(column + 0.5);
        const double intensity = IntensityAt(curve, x);
        const QColor expected = ToQColor(blackOnly ? GreyStripColour(intensity)
                                                   : StripColour(nm, intensity).value());
        const QColor shown = image.pixelColor(column, band.center().y());
        off += std::abs(shown.red() - expected.red()) > 1 ||
               std::abs(shown.green() - expected.green()) > 1 ||
               std::abs(shown.blue() - expected.blue()) > 1;
    }
    return off;
}

// The pixels of the colour in the lower half of the plot area's column at x: the curve runs
// high there at a principal maximum, so what is left are the mark's dots.
int MarkPixels(TChart &chart, double x, const QColor &colour) {
    chart.Flush();
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect plot = chart.axisRect()->rect();
    const int column = qRound(chart.xAxis->coordToPixel(x));
    int pixels = 0;
    for (int row = plot.center().y(); row < plot.bottom(); ++row)
        pixels += image.pixelColor(column, row) == colour;
    return pixels;
}

} // namespace

class ToolsMenuTest : public QObject {
    Q_OBJECT
    MainWindowFixture fixture;
    Tzakladni &Window() { return *fixture.window; }

private slots:
    void init() { QVERIFY(fixture.Start()); }
    void cleanup() { fixture.Stop(); }

    // The third menu after the design's two items, its check items all off at start-up.
    void menuFollowsTheDesignsItems() {
        const QList<QAction *> bar = Window().menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0], Window().Npovda1);
        QCOMPARE(bar[1], Window().Oprogramu1);
        QCOMPARE(bar[2]->text(), QStringLiteral("Nástroje"));
        for (QAction *item : CheckItems(Window())) {
            QVERIFY(item->isCheckable());
            QVERIFY(!item->isChecked());
            QVERIFY(!item->statusTip().isEmpty()); // what the tool shows
        }
    }

    // Tools switched on and off again leave the window as a window that never had them on,
    // at start-up and with a drawn curve, in both views; switched on they do change it.
    void toolsOnThenOffLeaveTheWindowAsItWas_data() {
        QTest::addColumn<bool>("angleView");
        // clang-format off
        QTest::newRow("position chart") << false;
        QTest::newRow("angle chart") << true;
        // clang-format on
    }
    void toolsOnThenOffLeaveTheWindowAsItWas() {
        QFETCH(bool, angleView);
        Tzakladni untouched;
        untouched.show();
        QVERIFY(QTest::qWaitForWindowExposed(&untouched));
        for (Tzakladni *window : {&untouched, &Window()})
            if (angleView)
                window->findChild<QAbstractButton *>("RadioGroup1Item1")->click();
        SwitchAll(Window(), true);
        SwitchAll(Window(), false);
        QCOMPARE(GrabClient(Window()), GrabClient(untouched));
        untouched.Button1->click();
        Window().Button1->click();
        const QImage drawn = GrabClient(untouched);
        SwitchAll(Window(), true);
        QVERIFY(GrabClient(Window()) != drawn);
        SwitchAll(Window(), false);
        QCOMPARE(GrabClient(Window()), drawn);
        // The sliders moved without a redraw: the tools redraw the last accepted request.
        for (Tzakladni *window : {&untouched, &Window()}) {
            window->CheckBox2->setChecked(false);
            window->ScrollBar(4)->setValue(600);
        }
        SwitchAll(Window(), true);
        SwitchAll(Window(), false);
        QCOMPARE(GrabClient(Window()), GrabClient(untouched));
    }

    // With the tools on and off again, the window's chart draws what a chart holding only
    // the two curve series draws with the same points: nothing of the tools is left over.
    void chartDrawsAsAChartWithoutTools() {
        Window().Button1->click();
        SwitchAll(Window(), true);
        SwitchAll(Window(), false);
        TChart &shown = *Window().Chart1;
        TChart bare;
        bare.setFont(shown.font());
        bare.resize(shown.size());
        bare.SetLeftAxisTitle(shown.yAxis->label());
        bare.SetBottomAxisTitle(shown.xAxis->label());
        for (int s = 0; s < 2; ++s) {
            TLineSeries &from = shown.Series(s);
            TLineSeries &to = bare.AddSeries(from.Title(), from.SeriesColor(), from.Pen());
            for (int i = 0; i < from.Count(); ++i)
                to.AddXY(from.XValue(i), from.YValue(i));
        }
        QVERIFY(shown.Series(0).Count() > 1000);
        shown.Flush();
        bare.Flush();
        const QImage expected = bare.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }

    // The envelope comes with a draw request, follows the next one, and a refused request
    // leaves it as it was; "Jen černě" makes it black.
    void envelopeFollowsAcceptedRequestsOnly() {
        Window().ToolItem(TTool::Envelope)->setChecked(true);
        QCOMPARE(Window().Chart1->Series(EnvelopeSeriesIndex).Count(), 0); // nothing drawn yet
        DrawRange(Window(), "-30", "30");
        const std::vector<double> first = EnvelopeValues(*Window().Chart1);
        QCOMPARE(int(first.size()), Window().Chart1->Series(0).Count());
        QCOMPARE(EnvelopeValues(*Window().Chart2), first);
        QCOMPARE(Window().Chart1->Series(EnvelopeSeriesIndex).SeriesColor(), clGray);
        DrawRange(Window(), "30", "-30");
        QCOMPARE(fixture.messages->Calls().size(), std::size_t(1));
        QCOMPARE(EnvelopeValues(*Window().Chart1), first);
        DrawRange(Window(), "-10", "10");
        QVERIFY(EnvelopeValues(*Window().Chart1) != first);
        QCOMPARE(Window().Chart1->Series(EnvelopeSeriesIndex).XValue(0),
                 Window().Chart1->Series(0).XValue(0));
        Window().CheckBox3->setChecked(true);
        for (TChart *chart : {Window().Chart1, Window().Chart2})
            QCOMPARE(chart->Series(EnvelopeSeriesIndex).SeriesColor(), clBlack);
        Window().ToolItem(TTool::Envelope)->setChecked(false);
        QCOMPARE(Window().Chart1->Series(EnvelopeSeriesIndex).Count(), 0);
    }

    // "Blízké pole (Fresnel)" over the start-up curve: at once the corner note, then, computed
    // off the GUI thread, the dashed near field at the curve's abscissae in its colour, within
    // 1 % of the curve, since the start-up row's Fresnel number is 0,003 (the far field holds).
    // Switched off, it goes.
    void nearFieldComesAndGoesWithItsItem() {
        QAction *item = Window().ToolItem(TTool::NearField);
        QCOMPARE(item->objectName(), QStringLiteral("NastrojeBlizkePole"));
        QCOMPARE(item->text(), QString::fromUtf8("Blízké pole (Fresnel)"));
        DrawRange(Window(), "-30", "30");
        item->setChecked(true);
        for (TChart *chart : {Window().Chart1, Window().Chart2})
            QCOMPARE(chart->LowerNote().Text(), QString::fromUtf8("počítám blízké pole… 0 %"));
        for (TChart *chart : {Window().Chart1, Window().Chart2}) {
            const TLineSeries &near = chart->Series(NearFieldSeriesIndex);
            const TLineSeries &curve = chart->Series(0);
            QTRY_VERIFY_WITH_TIMEOUT(near.Count() > 0, 60000);
            QCOMPARE(near.Count(), curve.Count());
            QCOMPARE(near.SeriesColor(), curve.SeriesColor());
            QCOMPARE(near.Pen(), (TSeriesPen{1, TSeriesLineStyle::Dash}));
            for (int i = 0; i < curve.Count(); ++i) {
                QCOMPARE(near.XValue(i), curve.XValue(i));
                QVERIFY2(std::abs(near.YValue(i) - curve.YValue(i)) <= 0.01, qPrintable(QString::number(i)));
            }
            QVERIFY(chart->LowerNote().Text().isEmpty());
        }
        item->setChecked(false);
        for (TChart *chart : {Window().Chart1, Window().Chart2}) {
            QCOMPARE(chart->Series(NearFieldSeriesIndex).Count(), 0);
            QVERIFY(chart->LowerNote().Text().isEmpty());
        }
    }

    // The order marks appear at once for the last accepted draw and follow a zoom.
    void orderMarksAppearAndFollowZoom() {
        DrawRange(Window(), "-30", "30");
        Window().ToolItem(TTool::OrderMarks)->setChecked(true);
        Window().Chart1->Flush();
        QCOMPARE(Window().Chart1->Marks().Marks().size(), std::size_t(5));
        const QRect plot = Window().Chart1->axisRect()->rect();
        const QPoint from = plot.topLeft() + QPoint(plot.width() / 2 + 20, 10); // right of order 0
        const QPoint to = plot.bottomRight() - QPoint(10, 10);
        QTest::mousePress(Window().Chart1, Qt::LeftButton, {}, from);
        QTest::mouseMove(Window().Chart1, to);
        QTest::mouseRelease(Window().Chart1, Qt::LeftButton, {}, to);
        Window().Chart1->Flush();
        QCOMPARE(Window().Chart1->Marks().Marks().size(), std::size_t(2)); // orders 1 and 2
    }

    // The strips under both charts show the curve's brightness in the light's colour; with a
    // held curve its strip lies above the active one's; switched off, the strips are gone.
    void fringeStripsShowTheCurves() {
        DrawRange(Window(), "-30", "30");
        Window().ToolItem(TTool::FringeStrips)->setChecked(true);
        for (TChart *chart : {Window().Chart1, Window().Chart2}) {
            QCOMPARE(chart->Strips().Strips().size(), std::size_t(1));
            chart->show();
            QCOMPARE(ColumnsOffTheCurve(*chart, 0, chart->Series(0), 546), 0);
        }
        Window().CheckBox1->setChecked(true);
        Window().ScrollBar(TSliderRow::Wavelength)->setValue(650);
        Window().Button1->click();
        TChart &chart = *Window().Chart1;
        chart.show();
        QCOMPARE(chart.Strips().Strips().size(), std::size_t(2));
        QCOMPARE(ColumnsOffTheCurve(chart, 0, chart.Series(0), 546), 0);
        QCOMPARE(ColumnsOffTheCurve(chart, 1, chart.Series(1), 650), 0);
        Window().ToolItem(TTool::FringeStrips)->setChecked(false);
        QVERIFY(chart.Strips().Strips().empty());
    }

    // "Jen černě" draws the marks black and the strips in greys, at once and in later draws;
    // without it they are dark grey and in the light's colour.
    void blackOnlyReachesMarksAndStrips() {
        const QColor markGrey(64, 64, 64), black(Qt::black);
        DrawRange(Window(), "-30", "30");
        Window().ToolItem(TTool::OrderMarks)->setChecked(true);
        Window().ToolItem(TTool::FringeStrips)->setChecked(true);
        TChart &chart = *Window().Chart1;
        chart.show();
        QVERIFY(MarkPixels(chart, 0.0, markGrey) > 10);
        QCOMPARE(MarkPixels(chart, 0.0, black), 0);
        QCOMPARE(ColumnsOffTheCurve(chart, 0, chart.Series(0), 546), 0);
        Window().CheckBox3->setChecked(true);
        for (const char *when : {"at once", "after a draw"}) {
            QVERIFY2(MarkPixels(chart, 0.0, black) > 10, when);
            QVERIFY2(MarkPixels(chart, 0.0, markGrey) == 0, when);
            QVERIFY2(ColumnsOffTheCurve(chart, 0, chart.Series(0), 546, true) == 0, when);
            Window().Button1->click();
        }
    }

    // "Osa intenzity 0 až 1" sets both charts' left axis to 0 ... 1 at once and back.
    void unitAxisAtOnce() {
        DrawRange(Window(), "5", "30"); // off the central peak: the data's span is not 0 ... 1
        const QCPRange own = Window().Chart1->yAxis->range();
        QVERIFY(own.lower > 0.0);
        Window().ToolItem(TTool::UnitIntensityAxis)->setChecked(true);
        for (TChart *chart : {Window().Chart1, Window().Chart2}) {
            chart->Flush();
            QCOMPARE(chart->yAxis->range().lower, 0.0);
            QCOMPARE(chart->yAxis->range().upper, 1.0);
        }
        Window().ToolItem(TTool::UnitIntensityAxis)->setChecked(false);
        Window().Chart1->Flush();
        QCOMPARE(Window().Chart1->yAxis->range(), own);
    }

    // "Kopírovat data" puts the plotted points on the clipboard: a row of each curve's
    // parameters, a header and one row each.
    void copyPutsThePointsOnTheClipboard() {
        DrawRange(Window(), "-30", "30");
        Window().NastrojeKopirovat->trigger();
        const QStringList rows =
            QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 2 + Window().Chart1->Series(0).Count());
        QVERIFY(rows[0].startsWith(QString::fromUtf8("aktuální křivka\tλ = 546 nm")));
        QCOMPARE(rows[2].split('\t').size(), 3);
        Window().CheckBox1->setChecked(true);
        DrawRange(Window(), "-10", "10");
        Window().NastrojeKopirovat->trigger();
        const QStringList held =
            QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QVERIFY(held[1].startsWith(QString::fromUtf8("fixovaná křivka\t")));
        QCOMPARE(held[3].split('\t').size(), 6);
    }

    // The keys of the menus' items: F1 the help, Ctrl+S the save dialog, Ctrl+Shift+C the copy.
    void shortcutsReachTheItems() {
        Tnapoveda help;
        Window().SetHelpWindow(&help);
        QTest::keyClick(&Window(), Qt::Key_F1);
        QVERIFY(help.isVisible());
        help.hide();
        Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        int asked = 0;
        Window().SetPicturePathChooser([&](QWidget *) {
            ++asked;
            return QString();
        });
        QTest::keyClick(&Window(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        DrawRange(Window(), "-30", "30");
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&Window(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QGuiApplication::clipboard()->text().contains(QString::fromUtf8("poloha [mm]")));
    }

    // The picture is the chart on display, the angle chart in the angle view, as it paints,
    // with the curve's parameters written under it.
    void savedPictureIsTheShownChart_data() {
        QTest::addColumn<bool>("angleView");
        QTest::newRow("position chart") << false;
        QTest::newRow("angle chart") << true;
    }
    void savedPictureIsTheShownChart() {
        QFETCH(bool, angleView);
        if (angleView)
            Window().findChild<QAbstractButton *>("RadioGroup1Item1")->click();
        QTemporaryDir folder;
        const QString path = folder.filePath("graf.png");
        Window().SetPicturePathChooser([&](QWidget *) { return path; });
        Window().Button1->click();
        Window().NastrojeUlozit->trigger();
        TChart &shown = angleView ? *Window().Chart2 : *Window().Chart1;
        QVERIFY(shown.isVisible());
        const QImage saved(path);
        TChart &hidden = angleView ? *Window().Chart1 : *Window().Chart2;
        // The picture is rendered anew, so the curve's and the labels' pixels may differ from
        // the widget's; below the tick labels only the bottom axis' title is drawn, and it
        // names the chart.
        const int top = shown.axisRect()->rect().bottom() + 20;
        const auto titleBand = [top](const QImage &image) {
            return image.convertToFormat(QImage::Format_RGB32)
                .copy(0, top, image.width(), image.height() - top);
        };
        QCOMPARE(saved.width(), shown.width());
        QVERIFY(saved.height() > shown.height());
        const QImage chartPart = saved.copy(0, 0, shown.width(), shown.height());
        QCOMPARE(titleBand(chartPart), titleBand(shown.grab().toImage()));
        QVERIFY(titleBand(chartPart) != titleBand(hidden.grab().toImage()));
        const QImage caption = saved.copy(0, shown.height(), saved.width(), saved.height() - shown.height())
                                   .convertToFormat(QImage::Format_RGB32);
        int dark = 0;
        for (int y = 0; y < caption.height(); ++y)
            for (int x = 0; x < caption.width(); ++x)
                dark += qGray(caption.pixel(x, y)) < 100;
        QVERIFY(dark > 100); // the line's letters
    }

    // "Uložit graf…" writes the chart on display to the chosen file in the format its suffix
    // names, in any case; a file that cannot be written gives one message box with the
    // reason, and a cancelled dialog does nothing.
    void saveWritesTheShownChart_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("start"); // of the file's content
        // clang-format off
        QTest::newRow("png") << QString("graf.png") << true << QByteArray("\x89PNG");
        QTest::newRow("pdf") << QString("graf.pdf") << true << QByteArray("%PDF");
        QTest::newRow("svg") << QString("graf.svg") << true << QByteArray("<?xml");
        QTest::newRow("upper-case suffix") << QString("GRAF.PNG") << true << QByteArray("\x89PNG");
        QTest::newRow("folder missing") << QString("chybí/graf.png") << false << QByteArray();
        QTest::newRow("unknown suffix") << QString("obrazek.jpg") << false << QByteArray();
        QTest::newRow("dialog cancelled") << QString() << false << QByteArray();
        // clang-format on
    }
    void saveWritesTheShownChart() {
        QFETCH(QString, name);
        QFETCH(bool, written);
        QFETCH(QByteArray, start);
        QTemporaryDir folder;
        const QString path = name.isEmpty() ? QString() : folder.filePath(name);
        Window().SetPicturePathChooser([&](QWidget *) { return path; });
        Window().Button1->click();
        Window().NastrojeUlozit->trigger();
        QCOMPARE(!path.isEmpty() && QFile::exists(path), written);
        if (written) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.read(start.size()), start);
        }
        const bool failed = !written && !path.isEmpty();
        QCOMPARE(fixture.messages->Calls().size(), std::size_t(failed ? 1 : 0));
        if (failed)
            QVERIFY(QString::fromStdString(fixture.messages->Calls()[0].text).contains(path));
    }
};

REGISTER_TEST(ToolsMenuTest);
#include "ToolsMenuTest.moc"
