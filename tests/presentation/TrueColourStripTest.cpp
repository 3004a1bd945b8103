#include "TrueColourStrip.h"
#include "ColorConversion.h"
#include "CurveDocument.h"
#include "LightColour.h"
#include "TestRegistry.h"

#include <QColor>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(TLightSource)

namespace {

// A curve of the source behind M apertures 20 µm apart, 1 m from the screen, over +-60 mm.
TCurveDocument Drawn(TLightSource source, double M) {
    TCurveDocument document;
    document.SetSource(source);
    TDrawRequest request;
    request.setup = TSetup{1.0, M, 20e-6, 546e-9, 4e-6};
    request.wavelengthNm = 546;
    request.range = TScreenRange{-0.06, 0.06, 3000, 0.12 / 3000};
    document.Draw(request, false);
    return document;
}

// The first order of a wavelength on that screen, mm.
double FirstOrderMm(double nm) {
    return 1000.0 * std::tan(std::asin(nm * 1e-9 / 20e-6));
}

// Every 0,04 mm from -60 to 60 mm, as the position chart's columns; the colour at value.
QColor ColourAt(const TChartStrip &strip, double value) {
    std::vector<double> values;
    for (int i = 0; i <= 3000; ++i)
        values.push_back(-60.0 + i * 0.04);
    const std::vector<TColor> colours = strip.coloursAt(values);
    return ToQColor(colours[static_cast<std::size_t>(std::lround((value + 60.0) / 0.04))]);
}

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The chromaticity x, y of an sRGB colour (IEC 61966-2-1).
std::pair<double, double> Chromaticity(const QColor &c) {
    const double r = Linear(c.red()), g = Linear(c.green()), b = Linear(c.blue());
    const double X = 0.4124 * r + 0.3576 * g + 0.1805 * b;
    const double Y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double Z = 0.0193 * r + 0.1192 * g + 0.9505 * b;
    return {X / (X + Y + Z), Y / (X + Y + Z)};
}

} // namespace

class TrueColourStripTest : public QObject {
    Q_OBJECT
private slots:
    // White light's zeroth order is white, the source's own white point, at full brightness.
    void zerothOrderOfWhiteLightIsWhite() {
        const TLightSource source = TLightSource::Incandescent;
        const TCurveDocument document = Drawn(source, 5);
        const QColor centre = ColourAt(TrueColourStrip(*document.Live(), TChartView::Position, false), 0.0);
        const TXyz own = SourceXyz(SourceLines(source, 0));
        const double sum = own.X + own.Y + own.Z;
        const auto [x, y] = Chromaticity(centre);
        QVERIFY2(std::abs(x - own.X / sum) < 0.01 && std::abs(y - own.Y / sum) < 0.01,
                 qPrintable(QString("%1, %2 against %3, %4").arg(x).arg(y).arg(own.X / sum).arg(own.Y / sum)));
        QCOMPARE(std::max({centre.red(), centre.green(), centre.blue()}), 255);
    }

    // The sodium lamp's zeroth order is yellow-orange (its spectral colour lies outside the
    // screen's gamut, so its chromaticity moves towards white; the hue stays).
    void zerothOrderOfSodiumIsYellowOrange() {
        const TCurveDocument document = Drawn(TLightSource::SodiumLamp, 5);
        const QColor centre = ColourAt(TrueColourStrip(*document.Live(), TChartView::Position, false), 0.0);
        QVERIFY2(centre.hsvHue() >= 30 && centre.hsvHue() <= 50, qPrintable(QString::number(centre.hsvHue())));
    }

    // White light's first order is a rainbow, violet inside and red outside; a hydrogen
    // lamp's first order shows its lines apart, each where d sin(theta) = lambda puts it.
    void firstOrderSpreadsTheColours_data() {
        QTest::addColumn<TLightSource>("source");
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("nm");
        QTest::addColumn<int>("hue"); // degrees, within 30 either way
        // clang-format off
        QTest::newRow("white, 450 nm: blue") << TLightSource::Incandescent << 5.0 << 450.0 << 225;
        QTest::newRow("white, 520 nm: green") << TLightSource::Incandescent << 5.0 << 520.0 << 120;
        QTest::newRow("white, 650 nm: red") << TLightSource::Incandescent << 5.0 << 650.0 << 0;
        QTest::newRow("hydrogen, H-alpha: red") << TLightSource::HydrogenLamp << 50.0 << 656.28 << 0;
        QTest::newRow("hydrogen, H-beta: cyan") << TLightSource::HydrogenLamp << 50.0 << 486.13 << 185;
        QTest::newRow("hydrogen, H-gamma: violet") << TLightSource::HydrogenLamp << 50.0 << 434.05 << 255;
        // clang-format on
    }
    void firstOrderSpreadsTheColours() {
        QFETCH(TLightSource, source);
        QFETCH(double, M);
        QFETCH(double, nm);
        QFETCH(int, hue);
        const TCurveDocument document = Drawn(source, M);
        const TChartStrip strip = TrueColourStrip(*document.Live(), TChartView::Position, false);
        for (double side : {-1.0, 1.0}) {
            const QColor c = ColourAt(strip, side * FirstOrderMm(nm));
            const int off = std::abs(c.hsvHue() - hue) % 360;
            QVERIFY2(std::min(off, 360 - off) <= 30 && c.value() > 20,
                     qPrintable(QString("hue %1, value %2").arg(c.hsvHue()).arg(c.value())));
        }
    }

    // With "Jen černě" the strip is the greys of the same luminance.
    void blackOnlyGivesGreys() {
        const TCurveDocument document = Drawn(TLightSource::Incandescent, 5);
        const TChartStrip strip = TrueColourStrip(*document.Live(), TChartView::Position, true);
        for (double value : {0.0, FirstOrderMm(450), FirstOrderMm(650)}) {
            const QColor c = ColourAt(strip, value);
            QCOMPARE(c.red(), c.green());
            QCOMPARE(c.green(), c.blue());
        }
        QCOMPARE(ColourAt(strip, 0.0).red(), 255);
    }
};

REGISTER_TEST(TrueColourStripTest);
#include "TrueColourStripTest.moc"
