/*
 * Gives PrepareDrawRequest the texts of a range and a step count together with slider positions,
 * and checks three kinds of outcome. Good input yields a setup and range in metres, values out of
 * bounds yield a text in errorMessage, and text that is no number throws EConvertError. The tests
 * run with a decimal comma, set in the shared FormatSettings beforehand and put back to a point
 * afterwards. The table-driven tests take their rows from the matching _data slot.
 */
#include "DrawRequest.h"
#include "Exceptions.h"
#include "FormatSettings.h"
#include "TestRegistry.h"

#include <QTest>

namespace {
// 2000 comes out as D = 2.0 and 546 as lambda = 546 * 1e-9. The two 100s are in different units:
// one gives d = 100 * 1e-6, the other p = 100 * 1e-7.
const TSliderPositions StartupSliders{2000, 2, 100, 546, 100};
}

class DrawRequestTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row, failed ones included, so the comma
    // doesn't leak into other tests. Rows such as "10,5" need it to be read as numbers.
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
        // QCOMPARE on doubles tolerates a small relative difference and would accept exactly 490
        // too, hence the strict comparison.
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
        // clang-format off
        QTest::newRow("equal ends count as reversed") << "30" << "30" << "1500" << reversed;
        QTest::newRow("reversed and too few: only reversed") << "30" << "-30" << "5" << reversed;
        QTest::newRow("10 is too few") << "-30" << "30" << "10" << tooFew;
        QTest::newRow("0 steps") << "-30" << "30" << "0" << tooFew;
        QTest::newRow("negative steps") << "-30" << "30" << "-5" << tooFew;
        // The lower bound is exclusive and steps need not be whole: 10 fails, 10,5 passes. An
        // empty message column means the input is accepted.
        QTest::newRow("10,5 accepted") << "-30" << "30" << "10,5" << "";
        QTest::newRow("9999 accepted") << "-30" << "30" << "9999" << "";
        QTest::newRow("9999,5 too many for the table") << "-30" << "30" << "9999,5" << tooMany;
        QTest::newRow("10000 too many") << "-30" << "30" << "10000" << tooMany;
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

    void conversionErrorNamesTheText_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("empty from") << "" << "30" << "1500" << "'' is not a valid floating point value";
        QTest::newRow("abc from") << "abc" << "30" << "1500" << "'abc' is not a valid floating point value";
        QTest::newRow("bad to") << "-30" << "3O" << "1500" << "'3O' is not a valid floating point value";
        // The steps text is converted before the reversed range is reported, otherwise this row
        // would return a message instead of throwing.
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
