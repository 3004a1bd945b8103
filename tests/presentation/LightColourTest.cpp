#include "StripColourOfLight.h"
#include "ColourMatching.h"
#include "FuzzyCompare.h"
#include "TestRegistry.h"

#include <QColor>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(TLightSource)

namespace {

QColor ToQColor(TColor c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The HSV hue in degrees, from the channels' differences alone: adding grey to a colour or
// scaling it leaves it unchanged, so it is defined for a colour outside the gamut too.
double Hue(double r, double g, double b) {
    const double largest = std::max({r, g, b});
    const double chroma = largest - std::min({r, g, b});
    double sixths = 0.0;
    if (largest == r)
        sixths = std::fmod((g - b) / chroma + 6.0, 6.0);
    else if (largest == g)
        sixths = (b - r) / chroma + 2.0;
    else
        sixths = (r - g) / chroma + 4.0;
    return sixths * 60.0;
}

} // namespace

class LightColourTest : public QObject {
    Q_OBJECT
private slots:
    // The hue of the strip at full intensity within a range of hues (centre ± half width,
    // in degrees); the colour is as bright and as saturated as the screen shows it.
    void hues_data() {
        QTest::addColumn<double>("nm");
        QTest::addColumn<double>("centre");
        QTest::addColumn<double>("halfWidth");
        // clang-format off
        QTest::newRow("450: blue") << 450.0 << 250.0 << 25.0;
        QTest::newRow("546: green") << 546.0 << 125.0 << 25.0;
        QTest::newRow("589: yellow-orange") << 589.0 << 37.5 << 12.5;
        QTest::newRow("650: red") << 650.0 << 352.5 << 22.5;
        // clang-format on
    }
    void hues() {
        QFETCH(double, nm);
        QFETCH(double, centre);
        QFETCH(double, halfWidth);
        const std::optional<TColor> colour = StripColour(nm, 1.0);
        QVERIFY(colour);
        const QColor c = ToQColor(*colour);
        const double hue = c.hsvHueF() * 360.0;
        const double distance = std::abs(std::remainder(hue - centre, 360.0));
        QVERIFY2(distance <= halfWidth, qPrintable(QString::number(hue)));
        QCOMPARE(c.value(), 255);
        QVERIFY2(c.hsvSaturation() >= 200, qPrintable(QString::number(c.hsvSaturation())));
    }

    void invisible_data() {
        QTest::addColumn<double>("nm");
        const double infinity = std::numeric_limits<double>::infinity();
        // clang-format off
        QTest::newRow("300") << 300.0;
        QTest::newRow("just below 380") << std::nextafter(380.0, 0.0);
        QTest::newRow("just above 780") << std::nextafter(780.0, infinity);
        QTest::newRow("900") << 900.0;
        // clang-format on
    }
    void invisible() {
        QFETCH(double, nm);
        QVERIFY(!SpectralColour(nm));
        QVERIFY(!StripColour(nm, 1.0));
    }

    // Across the visible range: every channel in [0, 1], the largest 1, and the smallest 0,
    // so the mix with grey went exactly as far as the gamut needs.
    void inGamutAndFullyBright() {
        for (int nm = 380; nm <= 780; ++nm) {
            const std::optional<TLinearRgb> c = SpectralColour(nm);
            QVERIFY2(c, qPrintable(QString::number(nm)));
            const double largest = std::max({c->r, c->g, c->b});
            const double smallest = std::min({c->r, c->g, c->b});
            QVERIFY2(smallest >= 0.0 && smallest < 1e-12, qPrintable(QString::number(nm)));
            QVERIFY2(largest == 1.0, qPrintable(QString::number(nm)));
        }
    }

    // Mixing with grey keeps the hue of the spectral colour (clipping the negative channel
    // would not): the hue of its linear sRGB, straight from the IEC 61966-2-1 matrix.
    void keepsTheSpectralHue_data() {
        QTest::addColumn<double>("nm");
        for (double nm : {400.0, 470.0, 500.0, 520.0, 546.0, 575.0, 610.0, 650.0})
            QTest::addRow("%g", nm) << nm;
    }
    void keepsTheSpectralHue() {
        QFETCH(double, nm);
        const TXyz xyz = *ColourMatching(nm);
        const double r = 3.2406 * xyz.X - 1.5372 * xyz.Y - 0.4986 * xyz.Z;
        const double g = -0.9689 * xyz.X + 1.8758 * xyz.Y + 0.0415 * xyz.Z;
        const double b = 0.0557 * xyz.X - 0.2040 * xyz.Y + 1.0570 * xyz.Z;
        QVERIFY(std::min({r, g, b}) < 0.0); // outside the gamut
        const TLinearRgb c = *SpectralColour(nm);
        QVERIFY_NEAR(Hue(c.r, c.g, c.b), Hue(r, g, b), 1e-9);
    }

    void brightnessGrowsWithIntensity_data() {
        QTest::addColumn<double>("nm");
        for (double nm : {380.0, 450.0, 546.0, 589.0, 650.0, 780.0})
            QTest::addRow("%g", nm) << nm;
    }
    void brightnessGrowsWithIntensity() {
        QFETCH(double, nm);
        QCOMPARE(*StripColour(nm, 0.0), clBlack);
        QColor previous = Qt::black;
        for (int step = 1; step <= 20; ++step) {
            const QColor c = ToQColor(*StripColour(nm, step / 20.0));
            QVERIFY(c.red() >= previous.red() && c.green() >= previous.green() &&
                    c.blue() >= previous.blue());
            QVERIFY(c.value() > previous.value());
            previous = c;
        }
        QCOMPARE(previous.value(), 255);
    }

    // The strip's brightness is applied in linear light: at half intensity the brightest
    // channel is the encoding of 0.5, not half of 255.
    void halfIntensityInLinearLight() {
        const QColor c = ToQColor(*StripColour(546.0, 0.5));
        QCOMPARE(c.green(), 188);
    }

    // The transfer function and its inverse at the table's values.
    void srgbEncoding_data() {
        QTest::addColumn<double>("linear");
        QTest::addColumn<double>("encoded");
        // clang-format off
        QTest::newRow("0") << 0.0 << 0.0;
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("linear part") << 0.001 << 0.01292;
        QTest::newRow("threshold 0.0031308, linear part") << 0.0031308 << 0.040449936;
        QTest::newRow("just above the threshold") << 0.0031309 << 0.040451178;
        QTest::newRow("18 % grey") << 0.18 << 0.461356;
        QTest::newRow("0.5") << 0.5 << 0.735357;
        // clang-format on
    }
    void srgbEncoding() {
        QFETCH(double, linear);
        QFETCH(double, encoded);
        QVERIFY_NEAR(SrgbEncode(linear), encoded, 1e-6);
        QVERIFY_NEAR(SrgbDecode(encoded), linear, 1e-6);
    }

    void greyStrip_data() {
        QTest::addColumn<double>("intensity");
        QTest::addColumn<int>("level");
        // clang-format off
        QTest::newRow("dark") << 0.0 << 0;
        QTest::newRow("half, in linear light") << 0.5 << 188;
        QTest::newRow("full") << 1.0 << 255;
        QTest::newRow("above 1 is full") << 1.5 << 255;
        QTest::newRow("below 0 is dark") << -0.2 << 0;
        QTest::newRow("NaN is dark") << std::numeric_limits<double>::quiet_NaN() << 0;
        // clang-format on
    }
    void greyStrip() {
        QFETCH(double, intensity);
        QFETCH(int, level);
        QCOMPARE(GreyStripColour(intensity), RGBColor(level, level, level));
    }

    // A spectrum's chromaticity: white light's is that of CIE illuminant A (x 0,44757,
    // y 0,40745), the sodium lamp's that of the spectral locus near 589 nm (x 0,575,
    // y 0,424), yellow-orange on the screen.
    void spectrumChromaticity_data() {
        QTest::addColumn<TLightSource>("source");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("tolerance");
        // Illuminant A's published point is for the same 5 nm table; sodium's lies between the
        // table's 585 and 590 nm rows.
        QTest::newRow("white light") << TLightSource::Incandescent << 0.44757 << 0.40745 << 1e-3;
        QTest::newRow("sodium") << TLightSource::SodiumLamp << 0.575 << 0.424 << 0.01;
    }
    void spectrumChromaticity() {
        QFETCH(TLightSource, source);
        QFETCH(double, x);
        QFETCH(double, y);
        const TXyz xyz = SourceXyz(SourceLines(source, 0));
        const double sum = xyz.X + xyz.Y + xyz.Z;
        QFETCH(double, tolerance);
        QVERIFY2(std::abs(xyz.X / sum - x) < tolerance, qPrintable(QString::number(xyz.X / sum)));
        QVERIFY2(std::abs(xyz.Y / sum - y) < tolerance, qPrintable(QString::number(xyz.Y / sum)));
    }

    void sodiumLampLooksYellowOrange() {
        const QColor c = ToQColor(StripColour(*SourceColour(SourceLines(TLightSource::SodiumLamp, 0)), 1.0));
        QVERIFY2(c.hsvHue() >= 30 && c.hsvHue() <= 50, qPrintable(QString::number(c.hsvHue())));
        QVERIFY(c.hsvSaturation() > 200);
    }

    // One line is its spectral colour; a spectrum the eye does not see has no colour.
    void spectrumOfOneLine() {
        for (double nm : {405.0, 546.0, 632.8}) {
            const TLinearRgb one = *SourceColour({{nm, 3.0}});
            const TLinearRgb spectral = *SpectralColour(nm);
            QCOMPARE(one.r, spectral.r);
            QCOMPARE(one.g, spectral.g);
            QCOMPARE(one.b, spectral.b);
        }
        QVERIFY(!SourceColour({{300.0, 1.0}, {900.0, 1.0}}));
    }
};

REGISTER_TEST(LightColourTest);
#include "LightColourTest.moc"
