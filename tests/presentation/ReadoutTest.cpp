/*
 * Checks the rounding of the horizontal readout, through the text that FloatToStr makes of it, and
 * the blackening of the series of two charts. The rounding rows set the global decimal separator,
 * which cleanup resets to the point after each row. Neither test draws a curve.
 */
#include "Chart.h"
#include "ChartInteractions.h"
#include "Colors.h"
#include "FormatSettings.h"
#include "NumberText.h"
#include "TestRegistry.h"

#include <QTest>

class ReadoutTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    // The horizontal value moves up to the next multiple of 0.0001, so towards zero on the
    // negative side.
    void roundsUpToTenThousandths_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("a little right of 1.2345") << ',' << 1.23451 << "1,2346";
        QTest::newRow("point separator") << '.' << 1.23451 << "1.2346";
        QTest::newRow("negative moves towards zero") << ',' << -1.23459 << "-1,2345";
        // -0.00004 is -0.4 steps of 0.0001 and rounds up to zero; the text must be 0 without a
        // minus sign.
        QTest::newRow("small negative becomes 0") << ',' << -0.00004 << "0";
        QTest::newRow("small positive becomes 0.0001") << ',' << 0.00001 << "0,0001";
        QTest::newRow("zero") << ',' << 0.0 << "0";
        // 0.85943 is 8594.3 steps, so it goes up to 8595, where rounding to nearest would give
        // 0.8594.
        QTest::newRow("degrees") << '.' << 0.85943 << "0.8595";
        QTest::newRow("whole millimetres") << ',' << 29.99999 << "30";
        // clang-format on
    }
    void roundsUpToTenThousandths() {
        QFETCH(char, separator);
        QFETCH(double, x);
        QFETCH(QString, text);
        FormatSettings.DecimalSeparator = separator;
        QCOMPARE(QString::fromStdString(FloatToStr(RoundReadoutUp(x))), text);
    }

    void blackOnlyTouchesAllFourSeries() {
        // The series start lime and red, so black at the end can come only from the call.
        TChart chart1, chart2;
        for (TChart *chart : {&chart1, &chart2}) {
            chart->AddSeries("reálná", clLime);
            chart->AddSeries("imaginární", clRed);
        }
        MakeAllSeriesBlack(chart1, chart2);
        for (TChart *chart : {&chart1, &chart2})
            for (int i = 0; i < 2; ++i)
                QCOMPARE(chart->Series(i).SeriesColor(), clBlack);
    }
};

REGISTER_TEST(ReadoutTest);
#include "ReadoutTest.moc"
