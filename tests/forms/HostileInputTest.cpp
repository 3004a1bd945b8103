// Whatever a student types or wherever the sliders stand, a draw request ends in a finite
// curve on axes that show it, one of the check messages or the conversion error, and the
// window goes on; long texts and repeated zooms leave the error box and the axes readable.
#include "Application.h"
#include "Chart.h"
#include "ChartAxisLimits.h"
#include "FormatSettings.h"
#include "MessageRecorder.h"
#include "TestRegistry.h"
#include "zakladni1.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

using SliderSettings = QList<QPair<int, int>>; // slider number, position

// Compares adjacent labels only: "1", "1", "2" fails, while "1", "2", "1" passes. A list with
// fewer than two labels also passes, so a caller that needs labels at all must check their number
// itself.
bool NeighboursDiffer(const QVector<QString> &labels) {
    for (qsizetype i = 1; i < labels.size(); ++i) {
        if (labels[i] == labels[i - 1])
            return false;
    }
    return true;
}

// The automatic x range spans the points of both series, and the tick labels of both axes
// tell their ticks apart.
void VerifyAxesShowTheCurve(TChart &chart) {
    // QCustomPlot works out its tick labels while it replots, so without this call the labels read
    // below could belong to an earlier range.
    chart.replot();
    // Reads point 0 of the first series without a check, so the caller must have made sure that
    // the series has points.
    double lower = chart.Series(0).XValue(0), upper = chart.Series(0).XValue(0);
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        TLineSeries &series = chart.Series(s);
        // An empty second series has no point 0 to read and must not take part in the span.
        if (series.Count() == 0)
            continue;
        // Taking the first and last points as the extremes relies on each series running in
        // ascending x.
        lower = std::min(lower, series.XValue(0));
        upper = std::max(upper, series.XValue(series.Count() - 1));
    }
    // QCOMPARE on doubles is relative, to about one part in 1e12, not bit for bit. A failed check
    // leaves only this function: the test is recorded as failed, but the calling loop runs on.
    QCOMPARE(chart.xAxis->range().lower, lower);
    QCOMPARE(chart.xAxis->range().upper, upper);
    for (QCPAxis *axis : {chart.xAxis, chart.yAxis})
        QVERIFY2(NeighboursDiffer(axis->tickVectorLabels()),
                 qPrintable(QStringList(axis->tickVectorLabels()).join(" | ")));
    // Needed next to the loop above, because an axis with no label or a single one passes
    // NeighboursDiffer.
    QVERIFY(chart.xAxis->tickVectorLabels().size() >= 2);
}

// A snapshot of what a refused draw must leave alone: the number of points in both series and both
// axis ranges. The defaulted comparison is exact, with no tolerance on the ranges.
struct ChartState {
    int points0, points1;
    QCPRange x, y;
    bool operator==(const ChartState &) const = default;
};

ChartState StateOf(TChart &chart) {
    chart.replot();
    return {chart.Series(0).Count(), chart.Series(1).Count(), chart.xAxis->range(),
            chart.yAxis->range()};
}

// True when each point is finite and each y lies within 0 to 1, both ends allowed. A NaN would
// slip through the two comparisons, as both are false for it; isfinite is what catches it. An
// empty series gives true, so callers check the count separately.
bool SeriesFinite(TLineSeries &series) {
    for (int i = 0; i < series.Count(); ++i) {
        const double y = series.YValue(i);
        if (!std::isfinite(series.XValue(i)) || !std::isfinite(y) || y < 0.0 || y > 1.0)
            return false;
    }
    return true;
}

} // namespace

// Each test is driven by the rows of the _data method of the same name, and each row builds its
// own window, so slider positions, ranges and zooms do not carry over from row to row.
class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every data row, after a failed one too. The rows depend
    // on the comma: "1,7e308" has to convert and "9999.5" has to be refused. The setting is
    // global, so cleanup puts the point back for whatever runs next.
    void init() { FormatSettings.DecimalSeparator = ','; }
    void cleanup() { FormatSettings.DecimalSeparator = '.'; }

    void drawRequestHoldsUp_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<SliderSettings>("sliders");
        QTest::addColumn<QString>("outcome"); // "curve" or the box text
        // An empty list moves no slider, so the row runs with the positions the window opens with.
        const SliderSettings startup;
        const QString tooMany = QStringLiteral("Příliš velký počet kroků, maximálně 9 999");
        const QString reversed =
            QStringLiteral("Minimální hodnota na ose x větší nebo rovna maximální.");
        const QString notShowable = QStringLiteral("Rozsah na ose x nelze zobrazit.");
        // The message quotes the field exactly as typed: three blanks come back as three blanks
        // between the quotes.
        const auto notANumber = [](const QString &text) {
            return QStringLiteral("'%1' is not a valid floating point value.").arg(text);
        };
        // clang-format off
        QTest::newRow("empty from") << "" << "30" << "1500" << startup << notANumber("");
        QTest::newRow("blanks only") << "-30" << "   " << "1500" << startup << notANumber("   ");
        // Beyond the largest double, about 1.8e308, so the conversion itself fails. 1e300 in the
        // next row does convert and is refused only by the range check.
        QTest::newRow("1e400") << "1e400" << "30" << "1500" << startup << notANumber("1e400");
        QTest::newRow("-1e300 to 1e300") << "-1e300" << "1e300" << "1500" << startup << notShowable;
        QTest::newRow("1e-320 to 30") << "1e-320" << "30" << "1500" << startup << "curve";
        // The ends are subnormal but still distinct and in order, so the order check lets them
        // through; it is the span of 2e-320 that cannot be shown.
        QTest::newRow("-1e-320 to 1e-320") << "-1e-320" << "1e-320" << "1500" << startup << notShowable;
        QTest::newRow("-30 to 1e308") << "-30" << "1e308" << "1500" << startup << notShowable;
        QTest::newRow("-1e308 to 1e308") << "-1e308" << "1e308" << "1500" << startup << notShowable;
        // Both ends are finite, yet their difference of 3,4e308 overflows a double to infinity.
        QTest::newRow("-1,7e308 to 1,7e308") << "-1,7e308" << "1,7e308" << "1500" << startup << notShowable;
        QTest::newRow("-1,7e308 to 1,7e308, 10,5 steps: the last point beyond Do") << "-1,7e308" << "1,7e308" << "10,5" << startup << notShowable;
        QTest::newRow("1e300 to 2e300") << "1e300" << "2e300" << "1500" << startup << notShowable;
        QTest::newRow("1e250 to 2e250") << "1e250" << "2e250" << "1500" << startup << notShowable;
        QTest::newRow("-1e250 to 1e250") << "-1e250" << "1e250" << "1500" << startup << notShowable;
        QTest::newRow("-4e249 to 4e249") << "-4e249" << "4e249" << "1500" << startup << "curve";
        // This row and the next bracket the upper limit, which lies between 4,99e249 and 5,01e249.
        // It applies to the size of an end and not to the span: -4e249 to 4e249 spans 8e249 and is
        // drawn, while -1e249 to 5,01e249 spans only 6,01e249 and is refused.
        QTest::newRow("Do 4,99e249") << "-1e249" << "4,99e249" << "1500" << startup << "curve";
        QTest::newRow("Do 5,01e249") << "-1e249" << "5,01e249" << "1500" << startup << notShowable;
        QTest::newRow("1e-300 to 2e-300") << "1e-300" << "2e-300" << "1500" << startup << notShowable;
        // Brackets the lower limit together with the next row. As the row names say, the limit
        // concerns the distance between the angles, 1,03e-280 against 0,97e-280 degrees, and not
        // the x values alone.
        QTest::newRow("0 to 3,6e-279: angles 1,03e-280 deg apart") << "0" << "3,6e-279" << "1500" << startup << "curve";
        QTest::newRow("0 to 3,4e-279: angles 0,97e-280 deg apart") << "0" << "3,4e-279" << "1500" << startup << notShowable;
        // Near 30 neighbouring doubles are about 3,6e-15 apart, so this end is the very next
        // number after 30: larger, hence in order, but with nothing in between. The two rows after
        // it bracket the narrowest span accepted at 30, between 9e-13 and 2e-12.
        QTest::newRow("30 to 30,000000000000004") << "30" << "30,000000000000004" << "1500" << startup << notShowable;
        QTest::newRow("30 to 30,0000000000009") << "30" << "30,0000000000009" << "1500" << startup << notShowable;
        QTest::newRow("30 to 30,000000000002") << "30" << "30,000000000002" << "1500" << startup << "curve";
        // Points this far out are seen at almost 90 degrees, and the angles of the two ends differ
        // by roughly D/x. Ten times the x brings them ten times closer, which turns the next row
        // into a refusal, and a larger D spreads them again. At 1e200 both angles round to the
        // same double.
        QTest::newRow("1e16 to 2e16: angles apart") << "1e16" << "2e16" << "1500" << startup << "curve";
        QTest::newRow("1e17 to 2e17: angles too close") << "1e17" << "2e17" << "1500" << startup << notShowable;
        QTest::newRow("1e17 to 2e17 at D 10 m: angles apart") << "1e17" << "2e17" << "1500" << SliderSettings{{1, 10000}} << "curve";
        QTest::newRow("1e200 to 2e200: every angle 90 deg") << "1e200" << "2e200" << "1500" << startup << notShowable;
        QTest::newRow("9999.5 with a comma") << "-30" << "30" << "9999.5" << startup << notANumber("9999.5");
        // The text converts, but 9999,5 is above 9 999. Cutting off the fraction before the check
        // would let it pass, since 9999 itself is drawn in the slider rows below.
        QTest::newRow("9999,5") << "-30" << "30" << "9999,5" << startup << tooMany;
        QTest::newRow("0 to 0,0001") << "0" << "0,0001" << "1500" << startup << "curve";
        // The ends are equal here, not swapped: From must be strictly less than To.
        QTest::newRow("0,0001 reversed") << "0,0001" << "0,0001" << "1500" << startup << reversed;
        QTest::newRow("every slider at Min") << "-30" << "30" << "9999" << SliderSettings{{1, 100}, {2, 1}, {3, 1}, {4, 10}, {5, 1}} << "curve";
        QTest::newRow("every slider at Max") << "-30" << "30" << "9999" << SliderSettings{{1, 10000}, {2, 1000}, {3, 5000}, {4, 1000}, {5, 10000}} << "curve";
        QTest::newRow("M 1000, d 0.001 mm, 10 nm, p 0.1 um, D 0.1 m") << "-1e6" << "1e6" << "9999" << SliderSettings{{2, 1000}, {3, 1}, {4, 10}, {5, 1}, {1, 100}} << "curve";
        QTest::newRow("10 000 characters") << QString(10000, 'x') << "30" << "1500" << startup << notANumber(QString(10000, 'x'));
        // The recorded message has to hold the whole text. Shortening belongs to the real box,
        // which longTextFitsTheErrorBox checks.
        QTest::newRow("100 000 characters: the message keeps them all") << QString(100000, 'x') << "30" << "1500" << startup << notANumber(QString(100000, 'x'));
        // Nothing but digits and still refused, because the value overflows a double.
        QTest::newRow("10 000 digits") << "-30" << QString(10000, '9') << "1500" << startup << notANumber(QString(10000, '9'));
        // clang-format on
    }
    // Draws three times in one window: with the start-up range for a baseline, with the row's
    // input, and with ordinary values again to show that the input left nothing broken behind.
    void drawRequestHoldsUp() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, steps);
        QFETCH(SliderSettings, sliders);
        QFETCH(QString, outcome);
        MessageRecorder messages;
        Tzakladni window;
        window.show();
        // The sliders move before the baseline draw. A refused draw can then be compared with a
        // chart made at the same positions, so that any difference comes from the fields.
        for (const auto &[number, position] : sliders)
            window.ScrollBar(number)->setValue(position);
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        messages.Forget(); // drawn with the start-up range
        const ChartState before1 = StateOf(*window.Chart1), before2 = StateOf(*window.Chart2);

        window.Edit1->setText(from);
        window.Edit2->setText(to);
        window.Edit3->setText(steps);
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        if (outcome == "curve") {
            QVERIFY(messages.Calls().empty());
            for (TChart *chart : {window.Chart1, window.Chart2}) {
                // Has to come first: SeriesFinite accepts an empty series, and
                // VerifyAxesShowTheCurve reads point 0.
                QVERIFY(chart->Series(0).Count() > 10);
                QVERIFY(SeriesFinite(chart->Series(0)));
                // Renders the chart into a pixmap, so the painting code runs with these extreme
                // ranges too.
                QVERIFY(!chart->grab().isNull());
                VerifyAxesShowTheCurve(*chart);
            }
        } else {
            // Exactly one box, not a second one for the same input. The check also guards the
            // access to element 0, since QCOMPARE returns when it fails.
            QCOMPARE(messages.Calls().size(), std::size_t(1));
            const TMessageBoxCall &box = messages.Calls()[0];
            QCOMPARE(QString::fromStdString(box.text), outcome);
            // The two kinds of message differ in their caption: a failed conversion carries the
            // application's title, a refused check the Czech "CHYBA".
            const bool conversion = outcome.endsWith("is not a valid floating point value.");
            QCOMPARE(box.caption, conversion ? Application->Title() : std::string("CHYBA"));
            QCOMPARE(box.flags, MB_OK | MB_ICONERROR);
            QVERIFY(StateOf(*window.Chart1) == before1); // the charts stay as they were
            QVERIFY(StateOf(*window.Chart2) == before2);
        }

        // The window goes on working.
        messages.Forget();
        // Only the fields go back to ordinary values. The sliders stay where the row put them, so
        // the extreme positions have to work with an ordinary range as well.
        window.Edit1->setText("-30");
        window.Edit2->setText("30");
        window.Edit3->setText("1500");
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        QVERIFY(messages.Calls().empty());
        QCOMPARE(window.Chart1->Series(0).Count(), 1500);
        QVERIFY(SeriesFinite(window.Chart1->Series(0)));
    }

    // The real error box for a very long field text: it fits on the screen, shows the start
    // of the text in full and the rest of the message after the "…".
    void longTextFitsTheErrorBox_data() {
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("100 000 x") << QString(100000, 'x');
        // Wide and narrow characters need different cuts: a number of characters that suits "x"
        // would make a line of "W" too wide.
        QTest::newRow("100 000 W") << QString(100000, 'W');
        QTest::newRow("100 000 digits") << QString(100000, '9');
        // The blanks let the label wrap this text, whereas the rows above offer no place to break
        // a line.
        QTest::newRow("50 000 words") << QStringLiteral("1 ").repeated(50000);
        QTest::newRow("10 000 wide letters") << QString(10000, QChar(0x6C34));
        // The leading characters take no width but allow line breaks, so neither the character
        // count nor the width alone tells how much room the text needs.
        QTest::newRow("1000 zero-width spaces, then x") << QString(1000, QChar(0x200B)) + QString(1000, 'x');
        // clang-format on
    }
    // The box is modal, so the click does not return until it is closed. The timer callback runs
    // inside the box's own event loop, measures it and closes it; the checks follow once the
    // presenter is restored.
    void longTextFitsTheErrorBox() {
        QFETCH(QString, text);
        Tzakladni window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The presenter in use is kept and put back right after the click, before the first check
        // that could return early.
        auto recorder = Application->SetMessagePresenter(std::make_unique<TQtMessagePresenter>());
        QString shown;
        QRect box, screen;
        // Starts as true so that a box that never appeared counts as a failure.
        bool labelClipped = true;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = dialog->text();
            box = dialog->frameGeometry();
            screen = dialog->screen()->availableGeometry();
            // The object name Qt gives to the text label inside a QMessageBox. A missing label
            // counts as clipped.
            const auto *label = dialog->findChild<QLabel *>("qt_msgbox_label");
            labelClipped = !label || label->minimumSizeHint().width() > label->width();
            // Comes last, because the geometry has to be read while the box is open. It also ends
            // the modal loop that the click is waiting in.
            dialog->accept();
        });
        window.Edit1->setText(text);
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        Application->SetMessagePresenter(std::move(recorder));

        const QString tail = QStringLiteral("…' is not a valid floating point value.");
        QVERIFY2(shown.endsWith(tail), qPrintable(shown.right(80)));
        // Drops the opening quote and the tail. With twelve letters shown before the "…", mid(1,
        // 12) returns just those twelve.
        const QString start = shown.mid(1, shown.size() - 1 - tail.size());
        QVERIFY(shown.startsWith('\''));
        // An empty start would pass the prefix check below without showing any of the text.
        QVERIFY(start.size() >= 10);
        QVERIFY(text.startsWith(start));
        // The frame counts with its title bar, and the available area leaves out space taken by
        // such things as a taskbar.
        QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("box %1x%2 at %3,%4")
                                                      .arg(box.width())
                                                      .arg(box.height())
                                                      .arg(box.x())
                                                      .arg(box.y())));
        QVERIFY(!labelClipped);
    }

    // Repeated small zooms on a drawn curve never make a span the labels cannot resolve:
    // from some zoom on the ranges stay, and neighbouring labels differ on both axes.
    void zoomHoldsUp_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("zooms");
        QTest::addColumn<bool>("refusedAtLast");
        // clang-format off
        QTest::newRow("11 zooms on the start-up range") << "-30" << "30" << 11 << true;
        QTest::newRow("30 zooms on the start-up range") << "-30" << "30" << 30 << true;
        // The draw just accepts this span of 2e-12, so the first zoom into it is already refused.
        QTest::newRow("the narrowest range at 30: no zoom at all") << "30" << "30,000000000002" << 1 << true;
        QTest::newRow("12 zooms from -4e249 to 4e249") << "-4e249" << "4e249" << 12 << true;
        QTest::newRow("one zoom on the start-up range") << "-30" << "30" << 1 << false;
        // clang-format on
    }
    // Repeats the same drag and compares the ranges before and after each one. A zoom counts as
    // refused when neither axis has changed.
    void zoomHoldsUp() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, zooms);
        QFETCH(bool, refusedAtLast);
        MessageRecorder messages;
        Tzakladni window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Edit1->setText(from);
        window.Edit2->setText(to);
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        QVERIFY(messages.Calls().empty());
        TChart &chart = *window.Chart1;
        chart.Flush();
        QCPRange x = chart.xAxis->range(), y = chart.yAxis->range();
        bool refused = false;
        for (int i = 0; i < zooms; ++i) {
            // Measured anew in each round, as the tick labels change with the range and may move
            // the plot's edges.
            const QRect plot = chart.axisRect()->rect();
            // On a plot 400 by 300 pixels the press falls 280 right and 100 down from the corner.
            // If the dragged 17 pixels then fill the width, one zoom keeps 17/400 of the span, and
            // eleven would shrink 60 to about 5e-14, far below the narrowest span accepted at 30.
            const QPoint press = plot.topLeft() + QPoint(plot.width() * 7 / 10, plot.height() / 3);
            QTest::mousePress(&chart, Qt::LeftButton, {}, press);
            QTest::mouseMove(&chart, press + QPoint(17, 17));
            QTest::mouseRelease(&chart, Qt::LeftButton, {}, press + QPoint(17, 17));
            chart.replot();
            // Exact equality on purpose: a refused zoom must not nudge either range, not even by
            // rounding.
            const bool unchanged = chart.xAxis->range() == x && chart.yAxis->range() == y;
            QVERIFY(!refused || unchanged); // once refused, refused for good
            // Updated only after the check above, so the first refusal is allowed and every later
            // change fails.
            refused = refused || unchanged;
            x = chart.xAxis->range();
            y = chart.yAxis->range();
            // Holds after every round, refused or not, and for y as well as x.
            QVERIFY(AxisRangeShowable(x.lower, x.upper));
            QVERIFY(AxisRangeShowable(y.lower, y.upper));
            for (QCPAxis *axis : {chart.xAxis, chart.yAxis})
                QVERIFY2(NeighboursDiffer(axis->tickVectorLabels()),
                         qPrintable(QStringList(axis->tickVectorLabels()).join(" | ")));
        }
        QCOMPARE(refused, refusedAtLast);
    }
};

// The .moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file gets
// its meta-object code that way.
REGISTER_TEST(HostileInputTest);
#include "HostileInputTest.moc"
