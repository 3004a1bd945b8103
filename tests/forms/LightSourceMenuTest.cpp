#include "Chart.h"
#include "ChartSeries.h"
#include "ColorConversion.h"
#include "Colors.h"
#include "MainWindowFixture.h"
#include "Shape.h"
#include "TestRegistry.h"
#include "zakladni1.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

Q_DECLARE_METATYPE(TLightSource)

namespace {

QImage GrabClient(Tzakladni &window) {
    QCoreApplication::processEvents();
    return window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QLabel *WavelengthLabel(Tzakladni &window) {
    return window.findChild<QLabel *>("Label8");
}

QLabel *WavelengthUnit(Tzakladni &window) {
    return window.findChild<QLabel *>("Label18");
}

QMenu *SourceMenu(Tzakladni &window) {
    return window.findChild<QMenu *>("ZdrojSvetla");
}

} // namespace

class LightSourceMenuTest : public QObject {
    Q_OBJECT
    MainWindowFixture fixture;
    Tzakladni &Window() { return *fixture.window; }

private slots:
    void init() { QVERIFY(fixture.Start()); }
    void cleanup() { fixture.Stop(); }

    // "Zdroj světla" in "Nástroje": its exclusive items in order, the slider's checked.
    void submenuListsTheSources() {
        QMenu *menu = SourceMenu(Window());
        QVERIFY(menu);
        QCOMPARE(menu->title(), QString::fromUtf8("Zdroj světla"));
        QVERIFY(Window().findChild<QMenu *>("Nastroje")->actions().contains(menu->menuAction()));
        QStringList texts;
        for (QAction *item : menu->actions()) {
            texts << item->text();
            QVERIFY(item->isCheckable());
            QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
            QCOMPARE(item->isChecked(), item == Window().SourceItem(TLightSource::Slider));
        }
        QCOMPARE(texts, QString::fromUtf8("Podle posuvníku λ|He-Ne laser 632,8 nm|Zelený laser 532 nm|"
                                          "Fialový laser 405 nm|Sodíková výbojka (589,0 a 589,6 nm)|"
                                          "Rtuťová výbojka|Vodíková výbojka|Bílé světlo (žárovka)")
                            .split('|'));
    }

    // A source shows its short name in the λ row, disables the slider, hides the unit and
    // colours the swatch and the curve alike; the slider's item gives back the row, the
    // swatch and the whole window as a window that never left it has them, also when the
    // swatch keeps a colour of an earlier wavelength (381 nm has none of its own).
    void sourceAndBackRestoresTheSlidersRow_data() {
        QTest::addColumn<TLightSource>("source");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<int>("wavelength");
        // clang-format off
        QTest::newRow("He-Ne") << TLightSource::HeNeLaser << "He-Ne" << 546;
        QTest::newRow("green laser") << TLightSource::GreenLaser << QString::fromUtf8("zelený") << 546;
        QTest::newRow("sodium") << TLightSource::SodiumLamp << "Na" << 546;
        QTest::newRow("mercury") << TLightSource::MercuryLamp << "Hg" << 381;
        QTest::newRow("hydrogen") << TLightSource::HydrogenLamp << "H" << 546;
        QTest::newRow("white") << TLightSource::Incandescent << QString::fromUtf8("bílé") << 381;
        // clang-format on
    }
    void sourceAndBackRestoresTheSlidersRow() {
        QFETCH(TLightSource, source);
        QFETCH(QString, shortName);
        QFETCH(int, wavelength);
        Tzakladni untouched;
        untouched.show();
        QVERIFY(QTest::qWaitForWindowExposed(&untouched));
        for (Tzakladni *window : {&untouched, &Window()}) {
            window->ScrollBar(4)->setValue(700);
            window->ScrollBar(4)->setValue(wavelength);
            window->Button1->click();
        }
        const TColor sliderColour = Window().Shape1->BrushColor();

        Window().SourceItem(source)->trigger();
        QCOMPARE(WavelengthLabel(Window())->text(), shortName);
        QVERIFY(!WavelengthUnit(Window())->isVisibleTo(&Window()));
        QVERIFY(!Window().ScrollBar(4)->isEnabled());
        QVERIFY(Window().Shape1->BrushColor() != sliderColour);
        QCoreApplication::processEvents();
        QCOMPARE(Window().Chart1->Series(0).SeriesColor(), Window().Shape1->BrushColor());

        Window().SourceItem(TLightSource::Slider)->trigger();
        QCOMPARE(WavelengthLabel(Window())->text(), QString::number(wavelength));
        QVERIFY(WavelengthUnit(Window())->isVisibleTo(&Window()));
        QVERIFY(Window().ScrollBar(4)->isEnabled());
        QCOMPARE(Window().Shape1->BrushColor(), sliderColour);
        QCOMPARE(GrabClient(Window()), GrabClient(untouched));
    }

    // Before the first draw a source changes the λ row only; after it the curve at once,
    // with the resolving-power note for a source of several lines.
    void sourceDrawsOnceACurveIsDrawn() {
        Window().SourceItem(TLightSource::SodiumLamp)->trigger();
        QCOMPARE(Window().Chart1->Series(0).Count(), 0);
        QVERIFY(Window().Chart1->Note().Text().isEmpty());
        Window().SourceItem(TLightSource::Slider)->trigger();
        Window().Button1->click();
        const TColor green = Window().Chart1->Series(0).SeriesColor();
        Window().SourceItem(TLightSource::SodiumLamp)->trigger();
        QVERIFY(Window().Chart1->Series(0).SeriesColor() != green);
        QVERIFY(Window().Chart1->Note().Text().startsWith(QString::fromUtf8("Čáry 588,995")));
        Window().SourceItem(TLightSource::Slider)->trigger();
        QCOMPARE(Window().Chart1->Series(0).SeriesColor(), green);
        QVERIFY(Window().Chart1->Note().Text().isEmpty());
    }
};

REGISTER_TEST(LightSourceMenuTest);
#include "LightSourceMenuTest.moc"
