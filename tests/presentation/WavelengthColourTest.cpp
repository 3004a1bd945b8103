/*
 * Checks how WavelengthColour turns a wavelength in nanometres into an optional colour, where an
 * empty result means the wavelength has none. Qt Test runs each slot ending in _data first and
 * then its partner once per row, so the tables hold the cases and the short slots only fetch and
 * compare. Two tables probe the function directly, at the bounds and one step inside them. A third
 * sends slider positions through PrepareDrawRequest to see what the conversion to metres and back
 * does to a bound. The last slot covers the step from TColor to QColor.
 */
#include "WavelengthColour.h"
#include "ColorConversion.h"
#include "Colors.h"
#include "DrawRequest.h"
#include "TestRegistry.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <cmath>
#include <limits>

// Test tables store and fetch their columns through Qt's meta-type system, so the optional is
// declared to it.
Q_DECLARE_METATYPE(std::optional<TColor>)

class WavelengthColourTest : public QObject {
    Q_OBJECT
private slots:
    // Bounds belong to no band: 410 gives nothing, while 409 is purple and 411 is blue.
    void bands_data() {
        QTest::addColumn<double>("nm");
        QTest::addColumn<std::optional<TColor>>("colour");
        const std::optional<TColor> none;
        // clang-format off
        QTest::newRow("10: black") << 10.0 << std::optional(clBlack);
        QTest::newRow("379: black") << 379.0 << std::optional(clBlack);
        QTest::newRow("380: none") << 380.0 << none;
        // Black and purple are parted by a closed gap from 380 to 381, not by a single point as
        // the other neighbours are, so a value inside the gap is tested too.
        QTest::newRow("380.5: none") << 380.5 << none;
        QTest::newRow("381: none") << 381.0 << none;
        QTest::newRow("382: purple") << 382.0 << std::optional(clPurple);
        QTest::newRow("409: purple") << 409.0 << std::optional(clPurple);
        QTest::newRow("410: none") << 410.0 << none;
        QTest::newRow("411: blue") << 411.0 << std::optional(clBlue);
        QTest::newRow("450: none") << 450.0 << none;
        QTest::newRow("451: highlight") << 451.0 << std::optional(clHighlight);
        QTest::newRow("490: none") << 490.0 << none;
        QTest::newRow("546: lime") << 546.0 << std::optional(clLime);
        QTest::newRow("580: none") << 580.0 << none;
        QTest::newRow("600: yellow") << 600.0 << std::optional(clYellow);
        QTest::newRow("630: none") << 630.0 << none;
        QTest::newRow("650: red") << 650.0 << std::optional(clRed);
        QTest::newRow("750: none") << 750.0 << none;
        QTest::newRow("751: black") << 751.0 << std::optional(clBlack);
        QTest::newRow("1000: black") << 1000.0 << std::optional(clBlack);
        // clang-format on
    }
    // Just inside both ends of every band, one binary digit from the bound: a band that
    // starts or ends anywhere else fails one of these.
    void justInsideEachBound_data() {
        QTest::addColumn<double>("nm");
        QTest::addColumn<TColor>("colour");
        // nextafter moves one representable double towards its second argument, so the infinities
        // only give the direction. Near 380 that step is about 5.7e-14.
        const double up = std::numeric_limits<double>::infinity(), down = -up;
        // clang-format off
        QTest::newRow("just below 380: black") << std::nextafter(380.0, down) << clBlack;
        QTest::newRow("just above 381: purple") << std::nextafter(381.0, up) << clPurple;
        QTest::newRow("just below 410: purple") << std::nextafter(410.0, down) << clPurple;
        QTest::newRow("just above 410: blue") << std::nextafter(410.0, up) << clBlue;
        QTest::newRow("just below 450: blue") << std::nextafter(450.0, down) << clBlue;
        QTest::newRow("just above 450: highlight") << std::nextafter(450.0, up) << clHighlight;
        QTest::newRow("just below 490: highlight") << std::nextafter(490.0, down) << clHighlight;
        QTest::newRow("just above 490: lime") << std::nextafter(490.0, up) << clLime;
        QTest::newRow("just below 580: lime") << std::nextafter(580.0, down) << clLime;
        QTest::newRow("just above 580: yellow") << std::nextafter(580.0, up) << clYellow;
        QTest::newRow("just below 630: yellow") << std::nextafter(630.0, down) << clYellow;
        QTest::newRow("just above 630: red") << std::nextafter(630.0, up) << clRed;
        QTest::newRow("just below 750: red") << std::nextafter(750.0, down) << clRed;
        QTest::newRow("just above 750: black") << std::nextafter(750.0, up) << clBlack;
        // clang-format on
    }
    void justInsideEachBound() {
        QFETCH(double, nm);
        QFETCH(TColor, colour);
        // Every row here expects a colour, so the column is a plain TColor; wrapping it makes an
        // empty result fail the comparison.
        QCOMPARE(WavelengthColour(nm), std::optional(colour));
    }

    void bands() {
        QFETCH(double, nm);
        QFETCH(std::optional<TColor>, colour);
        QCOMPARE(WavelengthColour(nm), colour);
    }

    // The curve colour takes the draw request's wavelength, converted back from metres; the
    // swatch takes the slider position. Only 490 lands off its bound, just inside the lime band.
    void curveAndSwatchAtTheBounds_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<std::optional<TColor>>("curve");
        const std::optional<TColor> none;
        // 490 is kept out of this loop because its curve result differs from the empty one shared
        // by these bounds.
        for (int bound : {380, 381, 410, 450, 580, 630, 750})
            // clang-format off
            QTest::addRow("%d", bound) << bound << none;
        QTest::newRow("490 turns lime") << 490 << std::optional(clLime);
            // clang-format on
    }
    void curveAndSwatchAtTheBounds() {
        QFETCH(int, position);
        QFETCH(std::optional<TColor>, curve);
        // Only the wavelength slider varies between rows.
        const TDrawRequest request =
            PrepareDrawRequest("-30", "30", "1500", TSliderPositions{2000, 2, 100, position, 100});
        // The bounds are matched exactly, so a rounding error in the last digit is enough to turn
        // no colour into a band's colour.
        QCOMPARE(WavelengthColour(request.wavelengthNm), curve);
        // An int of this size converts to double exactly, so the swatch sees the bound itself and
        // has no colour, even at 490.
        QCOMPARE(WavelengthColour(position), std::optional<TColor>());
    }

    void highlightResolvesFromThePalette() {
        QPalette palette = QGuiApplication::palette();
        const QPalette saved = palette;
        // An unusual colour, so that a match shows clHighlight being looked up in the palette set
        // just now.
        palette.setColor(QPalette::Highlight, QColor(1, 2, 3));
        QGuiApplication::setPalette(palette);
        QCOMPARE(ToQColor(clHighlight), QColor(1, 2, 3));
        QGuiApplication::setPalette(saved);
        QCOMPARE(ToQColor(clLime), QColor(0, 255, 0));
        QCOMPARE(ToQColor(clRed), QColor(255, 0, 0));
        QCOMPARE(ToQColor(clBlue), QColor(0, 0, 255));
    }
};

REGISTER_TEST(WavelengthColourTest);
#include "WavelengthColourTest.moc"
