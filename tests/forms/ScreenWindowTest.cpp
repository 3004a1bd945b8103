// The screen window as the user meets it: its menu item, how it opens and keeps its place,
// what it shows before and after draws, with a held curve, after a zoom and in the angle
// view, in which order it paints, and the picture it saves.
#include "Chart.h"
#include "ColorConversion.h"
#include "FuzzyCompare.h"
#include "MainWindowFixture.h"
#include "ScreenPlot.h"
#include "StripColourOfLight.h"
#include "TestRegistry.h"
#include "stinitko1.h"
#include "zakladni1.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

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

// Lets the event loop deliver what waits: draws' flushes, paints, the screen's refresh.
void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QImage Grab(QWidget &widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A panel's pixel at a screen position (mm) on its middle row, as the window paints it;
// transparent outside the panel.
QColor PanelPixel(TScreenPlot &plot, int panel, double xMm) {
    const QImage image = Grab(plot);
    const QRectF area = plot.PanelImageRect(panel);
    const double x = plot.axisRect(panel)->axis(QCPAxis::atBottom)->coordToPixel(xMm);
    const double y = plot.axisRect(panel)->axis(QCPAxis::atLeft)->coordToPixel(0.0);
    return area.contains(x, y) ? image.pixelColor(QPointF(x, y).toPoint())
                               : QColor(Qt::transparent);
}

QCPRange ShownXRange(TScreenPlot &plot) {
    return plot.axisRect(plot.PanelCount() - 1)->axis(QCPAxis::atBottom)->range();
}

} // namespace

class ScreenWindowTest : public QObject {
    Q_OBJECT
    MainWindowFixture fixture;
    Tzakladni &Window() { return *fixture.window; }

    Tstinitko &OpenScreen() {
        Window().NastrojeStinitko->trigger();
        Tstinitko &screen = *Window().ScreenWindow();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&screen)); }();
        Settle();
        return screen;
    }
    void Draw(const QString &from = "-30", const QString &to = "30") {
        Window().Edit1->setText(from);
        Window().Edit2->setText(to);
        Window().Button1->click();
        Settle();
    }

private slots:
    void init() { QVERIFY(fixture.Start()); }
    void cleanup() { fixture.Stop(); }

    // A plain item after the check items, "Zdroj světla" and "Příklady", before the separator; it
    // opens the window without blocking the main one, resizable, captioned "Stínítko".
    void menuItemOpensTheWindow() {
        const QList<QAction *> items = Window().findChild<QMenu *>("Nastroje")->actions();
        const qsizetype at = items.indexOf(Window().NastrojeStinitko);
        QCOMPARE(Window().NastrojeStinitko->text(), QString::fromUtf8("Pohled na stínítko"));
        QVERIFY(!Window().NastrojeStinitko->isCheckable());
        QCOMPARE(items[at - 1]->menu(), Window().findChild<QMenu *>("Priklady"));
        QVERIFY(items[at + 1]->isSeparator());
        QCOMPARE(Window().ScreenWindow(), nullptr); // nothing made before it is asked for
        Tstinitko &screen = OpenScreen();
        QCOMPARE(screen.windowTitle(), QString::fromUtf8("Stínítko"));
        QVERIFY(screen.isWindow() && !screen.isModal());
        QVERIFY(screen.minimumSize() != screen.maximumSize());
        QVERIFY(Window().isEnabled());
    }

    // Before the first draw it says so; the first draw brings the picture.
    void emptyUntilTheFirstDraw() {
        Tstinitko &screen = OpenScreen();
        QCOMPARE(screen.Plot->PanelCount(), 0);
        QCOMPARE(screen.Plot->Text(), QString::fromUtf8("Zatím nic nevykresleno"));
        Draw();
        QCOMPARE(screen.Plot->PanelCount(), 1);
        QCOMPARE(screen.Plot->Text(), QString());
    }

    // Closed, it is only hidden; opened again it is where and as large as the user left it.
    void keepsItsPlaceWhenClosedAndOpenedAgain() {
        Tstinitko &screen = OpenScreen();
        screen.setGeometry(QRect(QPoint(70, 90), QSize(500, 330)));
        Settle();
        const QRect left = screen.geometry();
        screen.close();
        QVERIFY(!screen.isVisible());
        Tstinitko &again = OpenScreen();
        QCOMPARE(&again, &screen);
        QCOMPARE(again.geometry(), left);
    }

    // Every accepted draw renews the picture, slider moves with "Auto" included, in the same
    // turn of the event loop as the chart but after the chart has painted; a refused request
    // leaves it as it was.
    void followsAcceptedDrawsAfterTheChart() {
        Tstinitko &screen = OpenScreen();
        Draw();
        const QImage before = Grab(*screen.Plot);
        PaintCounter chartPaints, screenPaints; // counted from here on
        Window().Chart1->installEventFilter(&chartPaints);
        screen.Plot->installEventFilter(&screenPaints);
        int chartPaintsAtPicture = -1;
        connect(&screen, &Tstinitko::PictureShown, this,
                [&] { chartPaintsAtPicture = chartPaints.count; });
        QSignalSpy pictures(&screen, &Tstinitko::PictureShown);
        QScrollBar *spacing = Window().ScrollBar(TSliderRow::Spacing);
        spacing->setValue(spacing->value() + 20);
        QCoreApplication::processEvents();
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(screenPaints.count, 1);
        QVERIFY2(chartPaintsAtPicture > 0, "the picture came before the chart's paint");
        const QImage moved = Grab(*screen.Plot);
        QVERIFY(moved != before);
        Draw("30", "-30");
        QCOMPARE(fixture.messages->Calls().size(), std::size_t(1));
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(Grab(*screen.Plot), moved);
    }

    // Draws made before the event loop turns merge into one picture, of the latest state.
    void latestStateWins() {
        Tstinitko &screen = OpenScreen();
        Draw();
        QSignalSpy pictures(&screen, &Tstinitko::PictureShown);
        for (int nm : {600, 620, 650})
            Window().ScrollBar(TSliderRow::Wavelength)->setValue(nm);
        Settle();
        QCOMPARE(pictures.size(), 1);
        const QImage shown = Grab(*screen.Plot);
        screen.DocumentChanged();
        Settle();
        QCOMPARE(pictures.size(), 2);
        QCOMPARE(Grab(*screen.Plot), shown);
    }

    // With "Fixuj" the held pattern is above the live one, each labelled; the held one keeps
    // its light's colour (546 nm, green), the live one has its own (650 nm, red).
    void heldPatternAboveTheLiveOne() {
        Tstinitko &screen = OpenScreen();
        Draw();
        Window().CheckBox1->setChecked(true);
        Window().CheckBox2->setChecked(false);
        Window().ScrollBar(TSliderRow::Wavelength)->setValue(650);
        Draw();
        TScreenPlot &plot = *screen.Plot;
        QCOMPARE(plot.PanelCount(), 2);
        QVERIFY(plot.PanelImageRect(0).bottom() < plot.PanelImageRect(1).top());
        const QColor held = PanelPixel(plot, 0, 0.0), live = PanelPixel(plot, 1, 0.0);
        QVERIFY2(held.green() == 255 && held.red() == 0, qPrintable(held.name()));
        QVERIFY2(live.red() == 255 && live.green() < 100, qPrintable(live.name()));
        QCOMPARE(plot.axisRect(0)->axis(QCPAxis::atBottom)->range(),
                 plot.axisRect(1)->axis(QCPAxis::atBottom)->range());
        Window().CheckBox1->setChecked(false);
        Draw();
        QCOMPARE(plot.PanelCount(), 1);
    }

    // The picture spans the shown chart's visible range: after a zoom, and in the angle view
    // the angles' positions D tan(theta).
    void followsZoomAndTheAngleView() {
        Tstinitko &screen = OpenScreen();
        Draw();
        TChart &chart = *Window().Chart1;
        QCOMPARE(ShownXRange(*screen.Plot), chart.xAxis->range());
        const QRect area = chart.axisRect()->rect();
        const QPoint from = area.topLeft() + QPoint(area.width() / 2 + 20, 10);
        const QPoint to = area.bottomRight() - QPoint(10, 10);
        QTest::mousePress(&chart, Qt::LeftButton, {}, from);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
        Settle();
        QVERIFY(chart.IsZoomed());
        QCOMPARE(ShownXRange(*screen.Plot), chart.xAxis->range());
        Window().findChild<QAbstractButton *>("RadioGroup1Item1")->click();
        Settle();
        const QCPRange angles = Window().Chart2->xAxis->range(), shown = ShownXRange(*screen.Plot);
        const double D = 2.0;
        QVERIFY_NEAR_REL(shown.lower, 1000 * D * std::tan(angles.lower / 57.29577951), 1e-9, 0.0);
        QVERIFY_NEAR_REL(shown.upper, 1000 * D * std::tan(angles.upper / 57.29577951), 1e-9, 0.0);
    }

    // As it paints under the offscreen platform: at 546 nm the zeroth order has the colour
    // of the curve's light (the fringe strip's at the curve's largest point), green like the
    // curve; with "Jen černě" it is grey at once.
    void paintsTheLightsColour() {
        Tstinitko &screen = OpenScreen();
        Draw();
        const QColor centre = PanelPixel(*screen.Plot, 0, 0.0);
        QCOMPARE(centre, ToQColor(*StripColour(546, 1.0)));
        const QColor curve = ToQColor(Window().Chart1->Series(0).SeriesColor());
        QVERIFY(std::abs(centre.hsvHue() - curve.hsvHue()) <= 30);
        Window().CheckBox3->setChecked(true);
        Settle();
        QCOMPARE(PanelPixel(*screen.Plot, 0, 0.0), QColor(255, 255, 255));
    }

    // "Uložit obrázek…" writes the picture as it is shown, PNG at the device pixel ratio,
    // through the same checked writing as "Uložit graf…"; a file that cannot be written gives
    // one message box with the reason, a cancelled dialog does nothing.
    void saveWritesThePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        // clang-format off
        QTest::newRow("png") << QString("stinitko.png") << true;
        QTest::newRow("folder missing") << QString("chybí/stinitko.png") << false;
        QTest::newRow("unknown suffix") << QString("stinitko.jpg") << false;
        QTest::newRow("dialog cancelled") << QString() << false;
        // clang-format on
    }
    void saveWritesThePicture() {
        QFETCH(QString, name);
        QFETCH(bool, written);
        Tstinitko &screen = OpenScreen();
        Draw();
        QTemporaryDir folder;
        const QString path = name.isEmpty() ? QString() : folder.filePath(name);
        screen.SetPicturePathChooser([&](QWidget *) { return path; });
        QVERIFY(screen.Plot->actions().contains(screen.SaveImage));
        screen.SaveImage->trigger();
        QCOMPARE(!path.isEmpty() && QFile::exists(path), written);
        if (written) {
            const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(saved.size(), screen.Plot->size() * screen.Plot->devicePixelRatioF());
            const QRect picture = screen.Plot->PanelImageRect(0).toRect();
            QCOMPARE(saved.copy(picture), Grab(*screen.Plot).copy(picture));
        }
        const bool failed = !written && !path.isEmpty();
        QCOMPARE(fixture.messages->Calls().size(), std::size_t(failed ? 1 : 0));
        if (failed)
            QVERIFY(QString::fromStdString(fixture.messages->Calls()[0].text).contains(path));
    }
};

REGISTER_TEST(ScreenWindowTest);
#include "ScreenWindowTest.moc"
