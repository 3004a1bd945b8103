#include "ChartRangeCheck.h"
#include "FormatSettings.h"
#include "TestRegistry.h"

#include <QTest>

namespace {
const TSliderPositions StartupSliders{2000, 2, 100, 546, 100};
}

class ChartRangeCheckTest : public QObject {
    Q_OBJECT
private slots:
    void init() { FormatSettings.DecimalSeparator = ','; }
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    // The charts' check comes after the model's: a request the model refuses gets the
    // model's message even where the charts could not show it either.
    void comesAfterTheModelsChecks_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("message");
        const QString reversed = QString::fromUtf8(MessageReversedRange);
        const QString tooMany = QString::fromUtf8(MessageTooManySteps);
        const QString notShowable = QString::fromUtf8(MessageRangeNotShowable);
        // clang-format off
        QTest::newRow("a span the charts cannot show") << "-1e300" << "1e300" << "1500" << notShowable;
        QTest::newRow("reversed beyond the charts: only reversed") << "1e300" << "-1e300" << "1500" << reversed;
        QTest::newRow("too many beyond the charts: only too many") << "-1e300" << "1e300" << "10000" << tooMany;
        QTest::newRow("start-up range accepted") << "-30" << "30" << "1500" << "";
        // clang-format on
    }
    void comesAfterTheModelsChecks() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, steps);
        QFETCH(QString, message);
        const TDrawRequest r = CheckedDrawRequest(from.toStdString(), to.toStdString(),
                                                  steps.toStdString(), StartupSliders);
        QCOMPARE(QString::fromStdString(r.errorMessage.value_or("")), message);
    }

    // The check looks at the plotted points (index 1 to the last) as both charts show them:
    // millimetres against the axis limits and the labels' 15 digits, and degrees, which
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
            CheckedDrawRequest(from.toStdString(), to.toStdString(), steps.toStdString(), sliders);
        QCOMPARE(QString::fromStdString(r.errorMessage.value_or("")),
                 shown ? QString() : QString::fromUtf8(MessageRangeNotShowable));
    }

};

REGISTER_TEST(ChartRangeCheckTest);
#include "ChartRangeCheckTest.moc"
