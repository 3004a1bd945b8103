// The main window's chart interactions: the view switch, the readout on a double-click and
// the black-only box.
#include "Chart.h"
#include "Colors.h"
#include "FormatSettings.h"
#include "MainWindowFixture.h"
#include "MessageRecorder.h"
#include "NumberText.h"
#include "TestRegistry.h"
#include "zakladni1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <memory>

// init() and cleanup() run around every test function and every data row, so no test sees the
// drawing, zoom or ticked boxes of another.
class ChartViewsTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;
    // References to the fixture's pointers, not to the objects, so they follow whatever Start()
    // and Stop() put there. They must be declared after fixture, which they are bound to.
    std::unique_ptr<MessageRecorder> &messages = fixture.messages;
    std::unique_ptr<Tzakladni> &window = fixture.window;

    // Item 0 shows Chart1 and item 1 shows Chart2. The click lands near the button's left edge, on
    // its indicator, because the middle of a wide button may lie beyond its text, where a radio
    // button ignores clicks.
    void ChooseView(int item) {
        QAbstractButton *button = window->RadioGroup1Items->button(item);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
        QCOMPARE(window->Chart1->isVisible(), item == 0);
    }

private slots:
    void init() { QVERIFY(fixture.Start()); }
    void cleanup() { fixture.Stop(); }

    void viewSwitchShowsOneChartAndNeverRecomputes() {
        window->Button1->click();
        // Read while Chart2 is not yet chosen: one draw fills both charts, and the switch must
        // leave this value as it is.
        const double y = window->Chart2->Series(0).YValue(10);
        window->Chart2->Series(0).SetSeriesColor(clPurple); // a recomputation would recolour it
        ChooseView(1);
        QVERIFY(window->Chart2->isVisible());
        QVERIFY(!window->Chart1->isVisible());
        QCOMPARE(window->Chart2->geometry(), window->Chart1->geometry());
        QCOMPARE(window->Chart2->Series(0).SeriesColor(), clPurple);
        QCOMPARE(window->Chart2->Series(0).YValue(10), y);
        ChooseView(0);
        QVERIFY(window->Chart1->isVisible());
        QVERIFY(!window->Chart2->isVisible());
    }

    void readoutOnDoubleClick_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<char>("separator");
        QTest::addColumn<bool>("drawn");
        // clang-format off
        QTest::newRow("position, comma") << 0 << ',' << true;
        QTest::newRow("position, point") << 0 << '.' << true;
        QTest::newRow("angle, comma") << 1 << ',' << true;
        QTest::newRow("empty chart") << 0 << ',' << false;
        // clang-format on
    }
    void readoutOnDoubleClick() {
        QFETCH(int, view);
        QFETCH(char, separator);
        QFETCH(bool, drawn);
        FormatSettings.DecimalSeparator = separator;
        if (drawn)
            window->Button1->click();
        ChooseView(view);
        TChart *chart = view == 0 ? window->Chart1 : window->Chart2;
        chart->Flush();
        // Off the centre on purpose: in a range symmetric about zero the centre reads as 0, which
        // would hide a wrong sign or scale.
        const QPoint at(chart->axisRect()->rect().center() + QPoint(37, 11));
        const double x = chart->xAxis->pixelToCoord(at.x());
        QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, at);
        // The next multiple of 0.0001 at or above the value under the mouse.
        const double shown = StrToFloat(window->Edit4->text().toStdString());
        // The value has at most four decimals if ten thousand times it is whole, give or take
        // rounding error.
        QVERIFY2(std::abs(shown * 10000 - std::round(shown * 10000)) < 1e-6,
                 qPrintable(window->Edit4->text()));
        // For x = 1.23452 the readout must be 1.2346; rounding to the nearest, 1.2345, would fall
        // below x and fail. The 1e-9 allows for a value already on a multiple.
        QVERIFY2(shown >= x - 1e-9 && shown < x + 0.0001, qPrintable(window->Edit4->text()));
        // The separator is demanded only when a curve is drawn.
        QVERIFY(window->Edit4->text().contains(separator) || !drawn);
        // A double-click also presses and releases the button, which must not count as a zoom
        // drag.
        QVERIFY(!chart->IsZoomed());
    }

    // A zoom made with the mouse stays over later draws until the restoring drag.
    void zoomSurvivesLaterDraws() {
        window->Button1->click();
        TChart *chart = window->Chart1;
        chart->Flush();
        const QRect plot = chart->axisRect()->rect();
        // Turns fractions of the plot area into a pixel, so the drags below do not depend on the
        // chart's size.
        const auto at = [&plot](double fx, double fy) {
            return plot.topLeft() + QPoint(int(plot.width() * fx), int(plot.height() * fy));
        };
        QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, at(0.3, 0.2));
        QTest::mouseMove(chart, at(0.6, 0.8));
        QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, at(0.6, 0.8));
        chart->Flush();
        const QCPRange zoomed = chart->xAxis->range();
        // The drag covers 0.3 of the width, so a 60 mm range shrinks to about 18 mm, well under
        // the limit of 30.
        QVERIFY(zoomed.size() < 60 * 0.5);
        window->ScrollBar(TSliderRow::Wavelength)->setValue(600); // "Auto" redraws
        window->Button1->click();
        chart->Flush();
        QCOMPARE(chart->xAxis->range(), zoomed);
        // A drag to the left restores the full range. It starts at another point than the zoom
        // did, so only its direction matters.
        QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, at(0.8, 0.8));
        QTest::mouseMove(chart, at(0.2, 0.2));
        QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, at(0.2, 0.2));
        chart->Flush();
        TLineSeries &series = chart->Series(0);
        // The restored range is that of the curve now drawn, from its first to its last point.
        QCOMPARE(chart->xAxis->range(),
                 QCPRange(series.XValue(0), series.XValue(series.Count() - 1)));
    }

    void blackOnlyWithHold() {
        window->Button1->click(); // 546 nm, lime, series 0
        window->CheckBox1->setChecked(true);
        window->ScrollBar(TSliderRow::Wavelength)->setValue(650); // red, series 1
        // Ticking the box turns the held curve and the live one black in both charts.
        QTest::mouseClick(window->CheckBox3, Qt::LeftButton);
        for (TChart *chart : {window->Chart1, window->Chart2}) {
            QCOMPARE(chart->Series(0).SeriesColor(), clBlack);
            QCOMPARE(chart->Series(1).SeriesColor(), clBlack);
        }
        QTest::mouseClick(window->CheckBox3, Qt::LeftButton); // cleared: a draw request
        for (TChart *chart : {window->Chart1, window->Chart2}) {
            // Only the live curve is drawn again and gets its colour back; the held one keeps its
            // black and, as the count shows, its points.
            QCOMPARE(chart->Series(0).SeriesColor(), clBlack);
            QCOMPARE(chart->Series(1).SeriesColor(), clRed);
            QCOMPARE(chart->Series(0).Count(), 1500);
        }
        QVERIFY(messages->Calls().empty());
    }

    void blackOnlyClearedWithBadRange() {
        window->Button1->click();
        QTest::mouseClick(window->CheckBox3, Qt::LeftButton);
        // An upper end of -40 lies below the lower end, so the draw that clearing the box asks for
        // is refused.
        window->Edit2->setText("-40");
        QTest::mouseClick(window->CheckBox3, Qt::LeftButton);
        // The count covers the whole test, so editing the field and ticking the box must not have
        // raised a message either.
        QCOMPARE(messages->Calls().size(), std::size_t(1));
        QCOMPARE(messages->Calls()[0].text,
                 std::string("Minimální hodnota na ose x větší nebo rovna maximální."));
        // The refused draw leaves the old curve in place, still black although the box is now
        // clear.
        QCOMPARE(window->Chart1->Series(0).SeriesColor(), clBlack);
        QCOMPARE(window->Chart2->Series(0).SeriesColor(), clBlack);
    }
};

REGISTER_TEST(ChartViewsTest);
#include "ChartViewsTest.moc"
