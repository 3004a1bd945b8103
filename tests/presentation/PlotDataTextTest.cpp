#include "PlotDataText.h"
#include "FormatSettings.h"
#include "NumberText.h"
#include "TestRegistry.h"

#include <QSet>
#include <QStringList>
#include <QTest>
#include <set>

namespace {

const std::vector<TPlotPoint> TwoPoints{{-30.0, -0.859, 0.38}, {0.5, 0.0143, 1.0}};
const std::vector<TPlotPoint> ThreePoints{{-1.0, -0.25, 0.0}, {0.0, 0.0, 0.125}, {2.0, 0.5, 1.0}};

const char *const Header = "poloha [mm]\túhel [°]\tintenzita";
const char *const HeldHeader = "poloha [mm]\túhel [°]\tintenzita\t"
                               "poloha [mm] (fixováno)\túhel [°] (fixováno)\tintenzita (fixováno)";

} // namespace

class PlotDataTextTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    void oneCurve_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("decimal point") << '.' << QString(Header) + "\n-30\t-0.859\t0.38\n0.5\t0.0143\t1\n";
        QTest::newRow("decimal comma") << ',' << QString(Header) + "\n-30\t-0,859\t0,38\n0,5\t0,0143\t1\n";
        // clang-format on
    }
    void oneCurve() {
        QFETCH(char, separator);
        QFETCH(QString, text);
        FormatSettings.DecimalSeparator = separator;
        QCOMPARE(QString::fromStdString(PlotDataText(TwoPoints)), text);
    }

    // Each number has the digits it needs to read back exactly, and no more.
    void numbersReadBackExactly() {
        const std::string text = PlotDataText({{1.0 / 3.0, 2e-5, 0.1 + 0.2}});
        QCOMPARE(QString::fromStdString(text),
                 QString(Header) + "\n0.3333333333333333\t2E-5\t0.30000000000000004\n");
    }

    // 9 999 positions between 30 and 30,000000000002 mm, about 560 distinct doubles: as many
    // distinct texts (15 digits gave 21), each the position it was written from.
    void narrowRangeKeepsEveryPosition() {
        FormatSettings.DecimalSeparator = ',';
        std::vector<TPlotPoint> curve;
        for (int i = 0; i < 9999; ++i)
            curve.push_back({30.0 + 2e-12 * i / 9998, 0.0, 1.0});
        const QStringList rows = QString::fromStdString(PlotDataText(curve)).split('\n');
        QSet<QString> texts;
        std::set<double> values;
        for (qsizetype i = 1; i <= 9999; ++i) {
            const QString position = rows[i].split('\t')[0];
            texts.insert(position);
            values.insert(curve[std::size_t(i - 1)].positionMm);
            QCOMPARE(StrToFloat(position.toStdString()), curve[std::size_t(i - 1)].positionMm);
        }
        QVERIFY(values.size() > 500);
        QCOMPARE(std::size_t(texts.size()), values.size());
    }

    void noPointsGiveTheHeaderAlone() {
        QCOMPARE(QString::fromStdString(PlotDataText({})), QString(Header) + "\n");
        QCOMPARE(QString::fromStdString(PlotDataText({}, {})), QString(HeldHeader) + "\n");
    }

    // The held curve's columns follow the new curve's; the shorter curve's cells stay empty,
    // so every row has the same six columns.
    void heldCurve_data() {
        QTest::addColumn<bool>("heldIsLonger");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("held curve longer") << true << QString(HeldHeader) + "\n-30\t-0.859\t0.38\t-1\t-0.25\t0\n0.5\t0.0143\t1\t0\t0\t0.125\n\t\t\t2\t0.5\t1\n";
        QTest::newRow("held curve shorter") << false << QString(HeldHeader) + "\n-1\t-0.25\t0\t-30\t-0.859\t0.38\n0\t0\t0.125\t0.5\t0.0143\t1\n2\t0.5\t1\t\t\t\n";
        // clang-format on
    }
    void heldCurve() {
        QFETCH(bool, heldIsLonger);
        QFETCH(QString, text);
        const std::string actual = heldIsLonger ? PlotDataText(TwoPoints, ThreePoints)
                                                : PlotDataText(ThreePoints, TwoPoints);
        QCOMPARE(QString::fromStdString(actual), text);
        const QStringList rows = QString::fromStdString(actual).split('\n');
        QCOMPARE(rows.size(), 5); // header, three points, the empty rest after the last "\n"
        for (qsizetype i = 0; i < 4; ++i)
            QCOMPARE(rows[i].split('\t').size(), 6);
    }
};

REGISTER_TEST(PlotDataTextTest);
#include "PlotDataTextTest.moc"
