// Whatever a student types or wherever the sliders stand, a draw request ends in a finite
// curve, one of the three check messages or the conversion error, and the window goes on.
#include "FormatSettings.h"
#include "MessageRecorder.h"
#include "TestRegistry.h"
#include "zakladni1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>

namespace {

using SliderSettings = QList<QPair<int, int>>; // slider number, position

bool SeriesFinite(TLineSeries &series) {
    for (int i = 0; i < series.Count(); ++i) {
        const double y = series.YValue(i);
        if (!std::isfinite(series.XValue(i)) || !std::isfinite(y) || y < 0.0 || y > 1.0)
            return false;
    }
    return true;
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void init() { FormatSettings.DecimalSeparator = ','; }
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    void drawRequestHoldsUp_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<SliderSettings>("sliders");
        QTest::addColumn<QString>("outcome"); // "curve" or the box text
        const SliderSettings startup;
        const QString tooMany = QStringLiteral("Příliš velký počet kroků, maximálně 9 999");
        const QString reversed =
            QStringLiteral("Minimální hodnota na ose x větší nebo rovna maximální.");
        const auto notANumber = [](const QString &text) {
            return QStringLiteral("'%1' is not a valid floating point value.").arg(text);
        };
        QTest::newRow("empty from") << ""
                                    << "30"
                                    << "1500" << startup << notANumber("");
        QTest::newRow("blanks only") << "-30"
                                     << "   "
                                     << "1500" << startup << notANumber("   ");
        QTest::newRow("1e400") << "1e400"
                               << "30"
                               << "1500" << startup << notANumber("1e400");
        QTest::newRow("-1e300 to 1e300") << "-1e300"
                                         << "1e300"
                                         << "1500" << startup << "curve";
        QTest::newRow("1e-320 to 30") << "1e-320"
                                      << "30"
                                      << "1500" << startup << "curve";
        QTest::newRow("-1e-320 to 1e-320") << "-1e-320"
                                           << "1e-320"
                                           << "1500" << startup << "curve";
        QTest::newRow("9999.5 with a comma") << "-30"
                                             << "30"
                                             << "9999.5" << startup << notANumber("9999.5");
        QTest::newRow("9999,5") << "-30"
                                << "30"
                                << "9999,5" << startup << tooMany;
        QTest::newRow("0 to 0,0001") << "0"
                                     << "0,0001"
                                     << "1500" << startup << "curve";
        QTest::newRow("0,0001 reversed") << "0,0001"
                                         << "0,0001"
                                         << "1500" << startup << reversed;
        QTest::newRow("every slider at Min")
            << "-30"
            << "30"
            << "9999" << SliderSettings{{1, 100}, {2, 1}, {3, 1}, {4, 10}, {5, 1}} << "curve";
        QTest::newRow("every slider at Max")
            << "-30"
            << "30"
            << "9999" << SliderSettings{{1, 10000}, {2, 1000}, {3, 5000}, {4, 1000}, {5, 10000}}
            << "curve";
        QTest::newRow("M 1000, d 0.001 mm, 10 nm, p 0.1 um, D 0.1 m")
            << "-1e6"
            << "1e6"
            << "9999" << SliderSettings{{2, 1000}, {3, 1}, {4, 10}, {5, 1}, {1, 100}} << "curve";
        QTest::newRow("10 000 characters") << QString(10000, 'x') << "30"
                                           << "1500" << startup << notANumber(QString(10000, 'x'));
        QTest::newRow("10 000 digits")
            << "-30" << QString(10000, '9') << "1500" << startup << notANumber(QString(10000, '9'));
    }
    void drawRequestHoldsUp() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, steps);
        QFETCH(SliderSettings, sliders);
        QFETCH(QString, outcome);
        MessageRecorder messages;
        Tzakladni window;
        window.show();
        for (const auto &[number, position] : sliders)
            window.ScrollBar(number)->setValue(position);
        messages.Forget(); // the sliders drew with the start-up range

        window.Edit1->setText(from);
        window.Edit2->setText(to);
        window.Edit3->setText(steps);
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        if (outcome == "curve") {
            QVERIFY(messages.Calls().empty());
            for (TChart *chart : {window.Chart1, window.Chart2}) {
                QVERIFY(chart->Series(0).Count() > 10);
                QVERIFY(SeriesFinite(chart->Series(0)));
                QVERIFY(!chart->grab().isNull());
            }
        } else {
            QCOMPARE(messages.Calls().size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(messages.Calls()[0].text), outcome);
        }

        // The window goes on working.
        messages.Forget();
        window.Edit1->setText("-30");
        window.Edit2->setText("30");
        window.Edit3->setText("1500");
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        QVERIFY(messages.Calls().empty());
        QCOMPARE(window.Chart1->Series(0).Count(), 1500);
        QVERIFY(SeriesFinite(window.Chart1->Series(0)));
    }
};

REGISTER_TEST(HostileInputTest);
#include "HostileInputTest.moc"
