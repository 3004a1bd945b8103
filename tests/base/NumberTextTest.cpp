/*
 * Checks the conversions between numbers and text: StrToFloat on texts it must accept and refuse,
 * FloatToStr with its 15 significant digits, and FloatToStrExact with the shortest text that reads
 * back. Most tests are a pair, a _data function that fills a table and a function of the same name
 * that Qt Test runs once per row. The decimal separator is global state in FormatSettings, so each
 * test sets it before converting.
 */
#include "NumberText.h"
#include "Exceptions.h"
#include "FormatSettings.h"
#include "TestRegistry.h"

#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, also after a failed one, so
    // a comma set by one row cannot leak into the next.
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    void strToFloatAccepts_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // clang-format off
        QTest::newRow("integer") << ',' << "1500" << 1500.0;
        QTest::newRow("negative") << ',' << "-30" << -30.0;
        QTest::newRow("plus sign") << ',' << "+30" << 30.0;
        QTest::newRow("decimal comma") << ',' << "10,5" << 10.5;
        QTest::newRow("decimal point") << '.' << "10.5" << 10.5;
        QTest::newRow("blanks around") << ',' << "  0,1  " << 0.1;
        QTest::newRow("leading separator") << ',' << ",5" << 0.5;
        QTest::newRow("trailing separator") << ',' << "5," << 5.0;
        // A separator with no digit on either side still counts as a number and reads as zero,
        // unlike the lone sign or the bare exponent among the refused texts.
        QTest::newRow("lone separator") << ',' << "," << 0.0;
        QTest::newRow("lone separator with exponent") << '.' << ".e7" << 0.0;
        QTest::newRow("exponent E") << ',' << "1E3" << 1000.0;
        QTest::newRow("exponent e, signed") << ',' << "2,5e-3" << 0.0025;
        QTest::newRow("exponent plus") << '.' << "1e+2" << 100.0;
        // Too small a number quietly becomes zero, whereas too large a one, such as 1e400, is
        // refused.
        QTest::newRow("underflow to zero") << '.' << "1e-400" << 0.0;
        // Below the smallest normal double, about 2.2e-308, but still representable, so it must
        // not collapse to zero.
        QTest::newRow("denormal") << '.' << "1e-320" << 1e-320;
        // 400 zeros and then a 1: the length of the text must neither cut the number short nor
        // make it invalid.
        QTest::newRow("long mantissa") << '.' << QString(400, '0') + "1" << 1.0;
        QTest::newRow("largest double") << '.' << "1.7976931348623157e308" << std::numeric_limits<double>::max();
        // clang-format on
    }
    void strToFloatAccepts() {
        QFETCH(char, separator);
        QFETCH(QString, text);
        QFETCH(double, value);
        FormatSettings.DecimalSeparator = separator;
        QCOMPARE(StrToFloat(text.toStdString()), value);
    }

    void strToFloatRefuses_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("empty") << ',' << "";
        QTest::newRow("blanks only") << ',' << "   ";
        QTest::newRow("letters") << ',' << "abc";
        // Only the separator in force is accepted; the other one is not taken as a substitute.
        QTest::newRow("point under comma") << ',' << "10.5";
        QTest::newRow("comma under point") << '.' << "10,5";
        QTest::newRow("two separators") << ',' << "1,2,3";
        // Under a decimal point a comma is no grouping mark either, so this is refused and not
        // read as 1000.
        QTest::newRow("thousands separator") << '.' << "1,000";
        QTest::newRow("lone sign") << ',' << "-";
        QTest::newRow("two signs") << ',' << "--5";
        QTest::newRow("blank after sign") << ',' << "- 5";
        QTest::newRow("blank inside") << ',' << "1 5";
        QTest::newRow("tab") << ',' << "\t5";
        QTest::newRow("exponent without digits") << ',' << "5e";
        QTest::newRow("exponent alone") << ',' << "e5";
        QTest::newRow("nan") << '.' << "nan";
        QTest::newRow("inf") << '.' << "inf";
        QTest::newRow("hexadecimal") << '.' << "0x1p3";
        QTest::newRow("overflow") << '.' << "1e400";
        // Just past the largest magnitude of a double, about 1.8e308, on the negative side.
        QTest::newRow("overflow, negative") << '.' << "-2e308";
        QTest::newRow("trailing letter") << '.' << "5x";
        // Ordinary blanks around a number are accepted, but this character, two bytes in UTF-8, is
        // not one of them.
        QTest::newRow("non-breaking space") << ',' << "5\u00a0";
        // clang-format on
    }
    void strToFloatRefuses() {
        QFETCH(char, separator);
        QFETCH(QString, text);
        FormatSettings.DecimalSeparator = separator;
        const std::string utf8 = text.toStdString();
        try {
            const double v = StrToFloat(utf8);
            // Reached only when no exception came. QFAIL records the failure and returns, so the
            // handler below is not involved.
            QFAIL(qPrintable(QString("accepted as %1").arg(v)));
        } catch (const EConvertError &e) {
            // The message quotes the input unchanged, including its blanks.
            QCOMPARE(e.Message(), "'" + utf8 + "' is not a valid floating point value");
        }
    }

    // The C library follows the user's locale once a Qt application exists; the conversions
    // must not.
    void independentOfCLocale() {
        const char *czech = std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8");
        QVERIFY2(czech, "the locale cs_CZ.UTF-8 is installed by make's deps step");
        // Makes sure the C library really uses a comma now; without that the checks below would
        // prove nothing.
        QCOMPARE(std::localeconv()->decimal_point[0], ',');
        FormatSettings.DecimalSeparator = '.';
        const double parsed = StrToFloat("2.5");
        const std::string text = FloatToStr(2.5);
        // Put back before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the Czech locale to the tests that follow.
        std::setlocale(LC_NUMERIC, "C");
        QCOMPARE(parsed, 2.5);
        QCOMPARE(text, std::string("2.5"));
    }

    void floatToStr_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("2.5 comma") << ',' << 2.5 << "2,5";
        QTest::newRow("2.5 point") << '.' << 2.5 << "2.5";
        QTest::newRow("0.001") << ',' << 0.001 << "0,001";
        QTest::newRow("546") << ',' << 546.0 << "546";
        QTest::newRow("zero") << ',' << 0.0 << "0";
        // The sign of a negative zero is dropped.
        QTest::newRow("negative zero") << ',' << -0.0 << "0";
        QTest::newRow("0.1 slider product") << ',' << 100 * 0.001 << "0,1";
        // In doubles 3 * 0.1 is 0.30000000000000004; rounding to 15 digits hides the error.
        QTest::newRow("position times 0.1") << ',' << 3 * 0.1 << "0,3";
        QTest::newRow("negative") << ',' << -12.3456 << "-12,3456";
        QTest::newRow("0.0001 is fixed") << ',' << 0.0001 << "0,0001";
        QTest::newRow("1e-5 is scientific") << ',' << 1e-5 << "1E-5";
        QTest::newRow("1.5e-5") << ',' << 1.5e-5 << "1,5E-5";
        QTest::newRow("below 1e15 is fixed") << ',' << 999999999999999.0 << "999999999999999";
        QTest::newRow("1e15 is scientific") << ',' << 1e15 << "1E15";
        // Rounding to 15 digits turns this into 1e15, so the notation has to be chosen by the
        // rounded value and not by the original one, which is below the limit.
        QTest::newRow("rounds up into 1e15") << ',' << 999999999999999.9 << "1E15";
        QTest::newRow("15 significant digits") << '.' << 1.0 / 3.0 << "0.333333333333333";
        // The digits after the fifteenth are 67, so the final 5 becomes 6.
        QTest::newRow("rounding carries") << '.' << 0.12345678901234567 << "0.123456789012346";
        QTest::newRow("large scientific") << '.' << -2.5e300 << "-2.5E300";
        // clang-format on
    }
    void floatToStr() {
        QFETCH(char, separator);
        QFETCH(double, value);
        QFETCH(QString, text);
        FormatSettings.DecimalSeparator = separator;
        QCOMPARE(QString::fromStdString(FloatToStr(value)), text);
    }

    // The exact text: the shortest that reads back as the same double, in FloatToStr's
    // notation, for either separator.
    void floatToStrExact_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const double largest = std::numeric_limits<double>::max();
        // clang-format off
        QTest::newRow("whole number") << ',' << 30.0 << "30";
        QTest::newRow("zero") << ',' << 0.0 << "0";
        // Sixteen digits, one more than FloatToStr gives for the same value.
        QTest::newRow("a third") << ',' << 1.0 / 3.0 << "0,3333333333333333";
        QTest::newRow("0.1 + 0.2") << '.' << 0.1 + 0.2 << "0.30000000000000004";
        // Neighbouring doubles near 30 lie about 3.6e-15 apart, so all 17 digits are needed to
        // tell this one from 30.
        QTest::newRow("next after 30") << ',' << std::nextafter(30.0, 31.0) << "30,000000000000004";
        QTest::newRow("fixed down to 0.0001") << ',' << 0.0001 << "0,0001";
        QTest::newRow("scientific below") << ',' << 2e-5 << "2E-5";
        QTest::newRow("scientific from 1e15") << '.' << 1.5e15 << "1.5E15";
        QTest::newRow("largest double") << '.' << largest << "1.7976931348623157E308";
        // One digit is enough here, as no other double lies closer to 5E-324.
        QTest::newRow("smallest denormal") << '.' << std::numeric_limits<double>::denorm_min() << "5E-324";
        QTest::newRow("negative") << ',' << -0.859 << "-0,859";
        // clang-format on
    }
    void floatToStrExact() {
        QFETCH(char, separator);
        QFETCH(double, value);
        QFETCH(QString, text);
        FormatSettings.DecimalSeparator = separator;
        const std::string written = FloatToStrExact(value);
        QCOMPARE(QString::fromStdString(written), text);
        // Reads the text back under the separator it was written with, which ties the two
        // conversions together.
        QCOMPARE(StrToFloat(written), value);
    }
};

REGISTER_TEST(NumberTextTest);
#include "NumberTextTest.moc"
