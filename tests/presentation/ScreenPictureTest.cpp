#include "ScreenPicture.h"
#include "ColorConversion.h"
#include "CurveDocument.h"
#include "LightColour.h"
#include "PointWorkers.h"
#include "ScreenExposure.h"
#include "ScreenPattern.h"
#include "StripColourOfLight.h"
#include "TestRegistry.h"

#include <QColor>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(TExposureMode)
Q_DECLARE_METATYPE(TLightSource)

namespace {

// The curve of a source behind M apertures of 10 µm, d apart, 2 m from the screen.
TCurveDocument Drawn(TLightSource source, double M, double d, double nm = 546) {
    TCurveDocument document;
    document.SetSource(source);
    TDrawRequest request;
    request.setup = TSetup{2.0, M, d, nm * 1e-9, 10e-6};
    request.wavelengthNm = nm;
    request.range = TScreenRange{-0.03, 0.03, 3000, 0.06 / 3000};
    document.Draw(request, false);
    return document;
}

// A picture `columns` pixels wide over +-halfWidthMm, `rows` high, of the document's curve.
struct TPicture {
    TScreenPattern pattern;
    QImage image;

    TPicture(const TCurve &curve, const TExposure &exposure, double halfWidthMm, int columns,
             int rows, TPointWorkers *workers = nullptr) {
        ComputeScreenPattern(curve, {{-halfWidthMm, halfWidthMm}, columns, rows}, pattern, workers);
        ExposeScreenPicture(pattern, TExposureLevels(exposure), curve.blackOnly, image, workers);
    }
    QColor Pixel(int column, int row) const { return image.pixelColor(column, row); }
    int Middle() const { return pattern.grid.MiddleRow(); }
    // The column of a screen position, mm.
    int Column(double mm) const {
        const TScreenPixelGrid &grid = pattern.grid;
        return static_cast<int>(std::floor((mm - grid.x.lower) / grid.Step()));
    }
};

// A one-row pattern of the given intensities, in greys.
TScreenPattern KnownPattern(const std::vector<float> &intensities) {
    TScreenPattern pattern;
    const int columns = static_cast<int>(intensities.size());
    pattern.grid = {{0.0, double(columns)}, columns, 1};
    pattern.field = {intensities.size(), 1, 1, intensities};
    return pattern;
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

int HueDistance(int a, int b) {
    const int off = std::abs(a - b) % 360;
    return std::min(off, 360 - off);
}

} // namespace

class ScreenPictureTest : public QObject {
    Q_OBJECT
private slots:
    // Each exposure on a picture of known intensities: the grey level is 255 times the
    // intensity (times the brightness), its 0.4th power, or 1 + log10 of it over the decades,
    // to one step.
    void exposureModesOnAKnownPicture_data() {
        QTest::addColumn<TExposureMode>("mode");
        QTest::addColumn<int>("decades");
        QTest::addColumn<double>("brightness");
        // clang-format off
        QTest::newRow("Lineární") << TExposureMode::Linear << 3 << 1.0;
        QTest::newRow("Lineární, 4 times as bright") << TExposureMode::Linear << 3 << 4.0;
        QTest::newRow("Jako oko") << TExposureMode::EyeLike << 3 << 1.0;
        QTest::newRow("Jako oko, half as bright") << TExposureMode::EyeLike << 3 << 0.5;
        QTest::newRow("Logaritmická, 3 decades") << TExposureMode::Logarithmic << 3 << 1.0;
        QTest::newRow("Logaritmická, 6 decades, 32 times") << TExposureMode::Logarithmic << 6 << 32.0;
        QTest::newRow("Logaritmická, 1 decade") << TExposureMode::Logarithmic << 1 << 1.0;
        // clang-format on
    }
    void exposureModesOnAKnownPicture() {
        QFETCH(TExposureMode, mode);
        QFETCH(int, decades);
        QFETCH(double, brightness);
        const std::vector<float> intensities{1.0f,  0.5f,  0.2f,  0.1f, 0.04f,
                                             0.01f, 1e-3f, 1e-5f, 0.0f, 2.0f};
        QImage image;
        ExposeScreenPicture(KnownPattern(intensities), TExposureLevels({mode, decades, brightness}),
                            true, image);
        for (std::size_t i = 0; i < intensities.size(); ++i) {
            const double I = brightness * intensities[i];
            double level = 0;
            if (I > 0)
                level = mode == TExposureMode::Linear    ? I
                        : mode == TExposureMode::EyeLike ? std::pow(I, 0.4)
                                                         : 1 + std::log10(I) / decades;
            const int expected = static_cast<int>(std::lround(255 * std::clamp(level, 0.0, 1.0)));
            const QColor pixel = image.pixelColor(static_cast<int>(i), 0);
            QVERIFY2(
                std::abs(pixel.green() - expected) <= 1 && pixel.red() == pixel.green() &&
                    pixel.blue() == pixel.green(),
                qPrintable(
                    QString("intensity %1: %2 for %3").arg(I).arg(pixel.name()).arg(expected)));
        }
    }

    // A grating of five: its secondary maxima (about 4 % of the principal ones) barely show in
    // "Lineární" and stand out in "Logaritmická".
    void secondaryMaximaShowOnlyLogarithmically_data() {
        QTest::addColumn<TExposureMode>("mode");
        QTest::addColumn<bool>("visible");
        QTest::newRow("Lineární") << TExposureMode::Linear << false;
        QTest::newRow("Logaritmická") << TExposureMode::Logarithmic << true;
    }
    void secondaryMaximaShowOnlyLogarithmically() {
        QFETCH(TExposureMode, mode);
        QFETCH(bool, visible);
        const TCurveDocument document = Drawn(TLightSource::Slider, 5, 0.1e-3);
        const TPicture picture(*document.Live(), {mode, 3, 1.0}, 15.0, 600, 5);
        // Between the orders 0 and 1 (at 10,9 mm) the field's local maxima below a half.
        const int first = picture.Column(1.0), last = picture.Column(10.0);
        const float *row = picture.pattern.field.Row(0, 0);
        int secondaries = 0;
        const int principal = picture.Pixel(picture.Column(0.0), picture.Middle()).green();
        QCOMPARE(principal, 255);
        for (int c = first; c < last; ++c) {
            if (!(row[c] > row[c - 1] && row[c] >= row[c + 1] && row[c] < 0.5f))
                continue;
            ++secondaries;
            const int level = picture.Pixel(c, picture.Middle()).green();
            QVERIFY2(
                visible ? level > principal / 2 : level < principal / 10,
                qPrintable(QString("secondary maximum at column %1: level %2").arg(c).arg(level)));
        }
        QCOMPARE(secondaries, 3);
    }

    // One line in its spectral colour, as the fringe strip shows it at the curve's largest point.
    void oneLineInItsSpectralColour() {
        const TCurveDocument document = Drawn(TLightSource::Slider, 2, 0.1e-3, 546);
        const TPicture picture(*document.Live(), {TExposureMode::Linear, 3, 1.0}, 30.0, 601, 3);
        QCOMPARE(picture.Pixel(300, picture.Middle()), ToQColor(*StripColour(546, 1.0)));
    }

    // Several lines in their true colour: white light's zeroth order in the source's own white
    // at full brightness, its first order a rainbow, hydrogen's lines apart in their colours.
    void severalLinesInTrueColour_data() {
        QTest::addColumn<TLightSource>("source");
        QTest::addColumn<double>("M");
        QTest::addColumn<double>("nm");
        QTest::addColumn<int>("hue"); // degrees, within 30 either way
        // clang-format off
        QTest::newRow("white, 450 nm: blue") << TLightSource::Incandescent << 5.0 << 450.0 << 225;
        QTest::newRow("white, 650 nm: red") << TLightSource::Incandescent << 5.0 << 650.0 << 0;
        QTest::newRow("hydrogen, H-beta: cyan") << TLightSource::HydrogenLamp << 50.0 << 486.13 << 185;
        // clang-format on
    }
    void severalLinesInTrueColour() {
        QFETCH(TLightSource, source);
        QFETCH(double, M);
        QFETCH(double, nm);
        QFETCH(int, hue);
        const TCurveDocument document = Drawn(source, M, 20e-6);
        const TPicture picture(*document.Live(), {TExposureMode::EyeLike, 3, 1.0}, 80.0, 1600, 3);
        const QColor centre = picture.Pixel(picture.Column(0.0), picture.Middle());
        if (source == TLightSource::Incandescent) {
            const TXyz own = SourceXyz(SourceLines(source, 0));
            const auto [x, y] = Chromaticity(centre);
            const double sum = own.X + own.Y + own.Z;
            QVERIFY2(std::abs(x - own.X / sum) < 0.01 && std::abs(y - own.Y / sum) < 0.01,
                     qPrintable(centre.name()));
            QCOMPARE(std::max({centre.red(), centre.green(), centre.blue()}), 255);
        }
        const double firstOrderMm = 2000.0 * std::tan(std::asin(nm * 1e-9 / 20e-6));
        for (double side : {-1.0, 1.0}) {
            const QColor c = picture.Pixel(picture.Column(side * firstOrderMm), picture.Middle());
            QVERIFY2(HueDistance(c.hsvHue(), hue) <= 30 && c.value() > 20,
                     qPrintable(QString("hue %1, value %2").arg(c.hsvHue()).arg(c.value())));
        }
    }

    // The rows below the middle one mirror those above it, the middle row on y = 0; with
    // "Jen černě" the picture is grey, the zeroth order white.
    void rowsMirrorAndBlackOnlyIsGrey_data() {
        QTest::addColumn<TLightSource>("source");
        QTest::newRow("one line") << TLightSource::Slider;
        QTest::newRow("white light") << TLightSource::Incandescent;
    }
    void rowsMirrorAndBlackOnlyIsGrey() {
        QFETCH(TLightSource, source);
        TCurveDocument document = Drawn(source, 3, 0.1e-3);
        TPointWorkers workers(2);
        const TPicture colour(*document.Live(), {}, 20.0, 301, 200, &workers);
        for (int k = 1; k < 100; ++k)
            QCOMPARE(colour.image.copy(0, 100 - k, 301, 1), colour.image.copy(0, 100 + k, 301, 1));
        QVERIFY(colour.image.copy(0, 0, 301, 1) != colour.image.copy(0, 100, 301, 1));
        document.SetBlackOnly(true);
        const TPicture grey(*document.Live(), {}, 20.0, 301, 200, &workers);
        for (int row : {0, 50, 100, 199})
            for (int c = 0; c < 301; ++c) {
                const QColor pixel = grey.Pixel(c, row);
                QVERIFY(pixel.red() == pixel.green() && pixel.green() == pixel.blue());
            }
        QCOMPARE(grey.Pixel(grey.Column(0.0), 100).red(), 255);
    }

    // Light the eye does not see: the intensity in greys.
    void invisibleLightInGreys() {
        const TCurveDocument document = Drawn(TLightSource::Slider, 2, 0.1e-3, 900);
        const TPicture picture(*document.Live(), {}, 30.0, 301, 3);
        QVERIFY(!picture.pattern.lineColour);
        QCOMPARE(picture.Pixel(150, picture.Middle()), QColor(255, 255, 255));
    }
};

REGISTER_TEST(ScreenPictureTest);
#include "ScreenPictureTest.moc"
