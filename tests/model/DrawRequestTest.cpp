#include "DrawRequest.h"
#include "Exceptions.h"
#include "FormatSettings.h"
#include "TestRegistry.h"

#include <QTest>

namespace {
const TSliderPositions StartupSliders{2000, 2, 100, 546, 100};
}

class DrawRequestTest : public QObject {
    Q_OBJECT
private slots:
    void init() { FormatSettings.DecimalSeparator = ','; }
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    void startupValuesBuildSetupAndRange() {
        const TDrawRequest r = PrepareDrawRequest("-30", "30", "1500", StartupSliders);
        QVERIFY(!r.errorMessage);
        QCOMPARE(r.range.xmin, -0.03);
        QCOMPARE(r.range.xmax, 0.03);
        QCOMPARE(r.range.N, 1500.0);
        QCOMPARE(r.range.dx, (0.03 - -0.03) / 1500);
        QCOMPARE(r.setup.D, 2.0);
        QCOMPARE(r.setup.M, 2.0);
        QCOMPARE(r.setup.d, 100 * 1e-6);
        QCOMPARE(r.setup.lambda, 546 * 1e-9);
        QCOMPARE(r.setup.p, 100 * 1e-7);
        QCOMPARE(r.wavelengthNm, 546 * 1e-9 / 1e-9);
    }

    void wavelengthComesBackFromMetres() {
        TSliderPositions sliders = StartupSliders;
        sliders.lambda = 490;
        const TDrawRequest r = PrepareDrawRequest("-30", "30", "1500", sliders);
        QVERIFY(r.wavelengthNm > 490.0); // the metre round trip lands just above the bound
    }

    void checks_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("message");
        const QString reversed = QString::fromUtf8(MessageReversedRange);
        const QString tooFew = QString::fromUtf8(MessageTooFewSteps);
        const QString tooMany = QString::fromUtf8(MessageTooManySteps);
        const QString notShowable = QString::fromUtf8(MessageRangeNotShowable);
        // clang-format off
        QTest::newRow("equal ends count as reversed") << "30" << "30" << "1500" << reversed;
        QTest::newRow("reversed and too few: only reversed") << "30" << "-30" << "5" << reversed;
        QTest::newRow("10 is too few") << "-30" << "30" << "10" << tooFew;
        QTest::newRow("0 steps") << "-30" << "30" << "0" << tooFew;
        QTest::newRow("negative steps") << "-30" << "30" << "-5" << tooFew;
        QTest::newRow("10,5 accepted") << "-30" << "30" << "10,5" << "";
        QTest::newRow("9999 accepted") << "-30" << "30" << "9999" << "";
        QTest::newRow("9999,5 too many for the table") << "-30" << "30" << "9999,5" << tooMany;
        QTest::newRow("10000 too many") << "-30" << "30" << "10000" << tooMany;
        QTest::newRow("a span the charts cannot show") << "-1e300" << "1e300" << "1500" << notShowable;
        QTest::newRow("reversed beyond the charts: only reversed") << "1e300" << "-1e300" << "1500" << reversed;
        QTest::newRow("too many beyond the charts: only too many") << "-1e300" << "1e300" << "10000" << tooMany;
        QTest::newRow("ends equal after scaling") << "1e-320" << "1e-320" << "1500" << reversed;
        // clang-format on
    }
    void checks() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, steps);
        QFETCH(QString, message);
        const TDrawRequest r = PrepareDrawRequest(from.toStdString(), to.toStdString(),
                                                  steps.toStdString(), StartupSliders);
        QCOMPARE(QString::fromStdString(r.errorMessage.value_or("")), message);
        if (!r.errorMessage)
            QVERIFY(std::isfinite(r.range.dx) && r.range.dx > 0);
    }

    // The fourth check looks at the plotted points (index 1 to the last) as both charts show
    // them: millimetres against the axis limits and the labels' 15 digits, and degrees, which
    // depend on the screen distance D.
    void chartLimits_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("distance"); // ScrollBar1 position, mm
        QTest::addColumn<bool>("shown");
        // clang-format off
        QTest::newRow("-4e249 to 4e249") << "-4e249" << "4e249" << "1500" << 2000 << true;
        QTest::newRow("upper end 4,99e249") << "-1e249" << "4,99e249" << "1500" << 2000 << true;
        QTest::newRow("upper end 5,01e249") << "-1e249" << "5,01e249" << "1500" << 2000 << false;
        QTest::newRow("lower end -5,01e249") << "-5,01e249" << "0" << "1500" << 2000 << false;
        QTest::newRow("lower end -5,003e249: the first plotted point lies inside") << "-5,003e249" << "0" << "1500" << 2000 << true;
        QTest::newRow("last point beyond Do past the limit") << "-1e249" << "4,9e249" << "10,5" << 2000 << false;
        QTest::newRow("last point beyond Do inside the limit") << "-1e249" << "4,4e249" << "10,5" << 2000 << true;
        QTest::newRow("+-1,7e308") << "-1,7e308" << "1,7e308" << "10,5" << 2000 << false;
        QTest::newRow("1e200 to 2e200 mm: every angle 90 deg") << "1e200" << "2e200" << "1500" << 2000 << false;
        // clang-format on
        // Near 0 the angle chart is the narrower one: at D 2 m its span is 0,0286 times the
        // span in millimetres, so it reaches the 1e-280 limit first.
        // clang-format off
        QTest::newRow("0 to 3,6e-279 mm: angles 1,03e-280 deg apart") << "0" << "3,6e-279" << "1500" << 2000 << true;
        QTest::newRow("0 to 3,4e-279 mm: angles 0,97e-280 deg apart") << "0" << "3,4e-279" << "1500" << 2000 << false;
        QTest::newRow("0 to 1,01e-280 mm: 1,0093e-280 mm apart, angles far closer") << "0" << "1,01e-280" << "1500" << 2000 << false;
        QTest::newRow("1e-300 to 2e-300") << "1e-300" << "2e-300" << "1500" << 2000 << false;
        QTest::newRow("30 to 30,000000000000004") << "30" << "30,000000000000004" << "1500" << 2000 << false;
        QTest::newRow("30 to 30,0000000000009: 9 label units") << "30" << "30,0000000000009" << "1500" << 2000 << false;
        QTest::newRow("30 to 30,000000000002: 20 label units") << "30" << "30,000000000002" << "1500" << 2000 << true;
        QTest::newRow("1e16 to 2e16 mm: angles 5,7e-12 deg apart") << "1e16" << "2e16" << "1500" << 2000 << true;
        QTest::newRow("1e17 to 2e17 mm: angles 5,7e-13 deg apart") << "1e17" << "2e17" << "1500" << 2000 << false;
        QTest::newRow("1e17 to 2e17 mm at D 10 m: angles 2,9e-12 deg apart") << "1e17" << "2e17" << "1500" << 10000 << true;
        QTest::newRow("1e20 to 2e20 mm: both angles 90 deg") << "1e20" << "2e20" << "1500" << 10000 << false;
        // clang-format on
    }
    void chartLimits() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, steps);
        QFETCH(int, distance);
        QFETCH(bool, shown);
        TSliderPositions sliders = StartupSliders;
        sliders.D = distance;
        const TDrawRequest r =
            PrepareDrawRequest(from.toStdString(), to.toStdString(), steps.toStdString(), sliders);
        QCOMPARE(QString::fromStdString(r.errorMessage.value_or("")),
                 shown ? QString() : QString::fromUtf8(MessageRangeNotShowable));
    }

    void conversionErrorNamesTheText_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("empty from") << "" << "30" << "1500" << "'' is not a valid floating point value";
        QTest::newRow("abc from") << "abc" << "30" << "1500" << "'abc' is not a valid floating point value";
        QTest::newRow("bad to") << "-30" << "3O" << "1500" << "'3O' is not a valid floating point value";
        QTest::newRow("bad steps after reversed range") << "30" << "-30" << "x" << "'x' is not a valid floating point value";
        // clang-format on
    }
    void conversionErrorNamesTheText() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, steps);
        QFETCH(QString, message);
        try {
            PrepareDrawRequest(from.toStdString(), to.toStdString(), steps.toStdString(),
                               StartupSliders);
            QFAIL("no conversion error");
        } catch (const EConvertError &e) {
            QCOMPARE(QString::fromStdString(e.Message()), message);
        }
    }
};

REGISTER_TEST(DrawRequestTest);
#include "DrawRequestTest.moc"
