/*
 * Checks how a chart answers the mouse and keyboard: zooming, panning, restoring the automatic
 * ranges, ruler cursors and the hover readout. Two table-driven tests call the plain rules for
 * drags and pans without a window. The others build a fresh shown chart with known data, send it
 * synthetic Qt events, flush it and compare its axis ranges, cursors or painted pixels. Expected
 * values usually come from the chart's own conversion between pixels and coordinates, read at the
 * range in force at that moment, so the order of reading and dragging matters.
 */
#include "Chart.h"
#include "ChartAxisLimits.h"
#include "ChartMouseRules.h"
#include "Colors.h"
#include "FuzzyCompare.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>

// Qt Test keeps table columns in QVariant, so both types must be declared as metatypes, outside
// any namespace, before a test adds or fetches a column of them.
Q_DECLARE_METATYPE(TChartDragAction)
Q_DECLARE_METATYPE(QCPRange)

namespace {

// A chart as the program shows it, with data spanning x 0..10 and y 0..1.
class ShownChart {
public:
    ShownChart() {
        chart.resize(601, 379);
        chart.AddSeries("reálná", clRed);
        // This series starts without points; tests add to it later to check that data in another
        // series is also taken into account.
        chart.AddSeries("imaginární", clBlue);
        for (int i = 0; i <= 100; ++i)
            chart.Series(0).AddXY(i / 10.0, std::pow(std::sin(i / 10.0), 2));
        // The samples of the squared sine come close to 1 but miss it, so without this point the
        // restored y range could not be compared with exactly 0..1.
        chart.Series(0).AddXY(5, 1); // the y range ends exactly at 0 and 1
        chart.show();
        // Events and pixel positions need a window that is really on the screen, so the chart
        // waits for exposure before the first test step.
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.Flush();
    }

    // A widget position at fractions of the plot area, from its top-left corner.
    QPoint At(double across, double down) const {
        // The rectangle is read afresh on each call, and positions are cut to whole pixels. A
        // fraction therefore only roughly names an axis value; tests that need the exact one
        // convert the returned pixel back. Down counts from the top, so a larger fraction means a
        // smaller y value.
        const QRect plot = chart.axisRect()->rect();
        return {plot.left() + static_cast<int>(across * plot.width()),
                plot.top() + static_cast<int>(down * plot.height())};
    }

    // Sends a whole drag with one stop halfway, so the chart sees movement in steps and not just a
    // jump. The keys go with the press and the release, while the moves are sent without them. The
    // closing flush lets callers read the ranges at once.
    void Drag(Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(&chart, button, keys, from);
        QTest::mouseMove(&chart, (from + to) / 2);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, button, keys, to);
        chart.Flush();
    }

    // Returned by value, so a range stored before a drag keeps the old limits for comparison
    // afterwards.
    QCPRange X() const { return chart.xAxis->range(); }
    QCPRange Y() const { return chart.yAxis->range(); }

    TChart chart;
};

bool SameRange(const QCPRange &a, const QCPRange &b) {
    // The tolerance grows with the expected limits, and the added 1 keeps it above zero when both
    // are 0. For 0..10 it is 1e-9 * (0 + 10 + 1) = 1.1e-8.
    const double tolerance = 1e-9 * (std::abs(b.lower) + std::abs(b.upper) + 1);
    return NearAbsolute(a.lower, b.lower, tolerance) && NearAbsolute(a.upper, b.upper, tolerance);
}

// Seventeen significant digits tell any two different doubles apart, so a failure message shows
// even a difference in the last bit.
QByteArray Text(const QCPRange &r) {
    return QByteArray::number(r.lower, 'g', 17) + ".." + QByteArray::number(r.upper, 'g', 17);
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. The tests share
// no chart, so they may run in any order or alone.
class ChartMouseTest : public QObject {
    Q_OBJECT
private slots:
    // Both directions must exceed 16 px: at 17 the drag counts, at 16 it does not, however far it
    // went the other way. Right and down zooms; the other three diagonals restore, and only for
    // the left button.
    void dragActionOnRelease_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<TChartDragAction>("action");
        const auto zoom = TChartDragAction::ZoomToRectangle;
        const auto restore = TChartDragAction::RestoreAutomaticRanges;
        const auto none = TChartDragAction::None;
        // clang-format off
        QTest::newRow("17 right, 17 down zooms") << Qt::LeftButton << QPoint(17, 17) << zoom;
        QTest::newRow("far right and down zooms") << Qt::LeftButton << QPoint(300, 200) << zoom;
        QTest::newRow("16 right is too little") << Qt::LeftButton << QPoint(16, 100) << none;
        QTest::newRow("16 down is too little") << Qt::LeftButton << QPoint(100, 16) << none;
        QTest::newRow("15 right is too little") << Qt::LeftButton << QPoint(15, 100) << none;
        QTest::newRow("15 down is too little") << Qt::LeftButton << QPoint(100, 15) << none;
        QTest::newRow("no movement") << Qt::LeftButton << QPoint(0, 0) << none;
        QTest::newRow("left and up restores") << Qt::LeftButton << QPoint(-17, -17) << restore;
        QTest::newRow("left and down restores") << Qt::LeftButton << QPoint(-17, 17) << restore;
        QTest::newRow("right and up restores") << Qt::LeftButton << QPoint(17, -17) << restore;
        QTest::newRow("16 left is too little") << Qt::LeftButton << QPoint(-16, -100) << none;
        QTest::newRow("16 up is too little") << Qt::LeftButton << QPoint(100, -16) << none;
        QTest::newRow("right button never zooms") << Qt::RightButton << QPoint(100, 100) << none;
        QTest::newRow("right button never restores") << Qt::RightButton << QPoint(-100, -100) << none;
        QTest::newRow("middle button does nothing") << Qt::MiddleButton << QPoint(100, 100) << none;
        // clang-format on
    }
    void dragActionOnRelease() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, moved);
        QFETCH(TChartDragAction, action);
        // The press lies far enough from the origin that every release stays at positive
        // coordinates: moving by (-100, -100) ends at (100, 50).
        const QPoint press(200, 150);
        QCOMPARE(DragActionOnRelease(button, press, press + moved), action);
    }

    // The range moves against the drag, so the content follows the mouse. Dragging 10 px on a 100
    // px axis over 0..10 is a tenth of the range, 1, and gives -1..9; dragging -20 px gives 2..12.
    void pannedRange_data() {
        QTest::addColumn<double>("dragged");
        QTest::addColumn<double>("axisPixels");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // clang-format off
        QTest::newRow("a tenth of the axis forwards") << 10.0 << 100.0 << -1.0 << 9.0;
        QTest::newRow("a fifth of the axis backwards") << -20.0 << 100.0 << 2.0 << 12.0;
        QTest::newRow("not moved") << 0.0 << 100.0 << 0.0 << 10.0;
        // With an axis length of zero there is no scale to divide by, and the range must come back
        // unchanged.
        QTest::newRow("axis without length") << 10.0 << 0.0 << 0.0 << 10.0;
        // clang-format on
    }
    void pannedRange() {
        QFETCH(double, dragged);
        QFETCH(double, axisPixels);
        QFETCH(double, lower);
        QFETCH(double, upper);
        const TChartRange panned = PannedRange({0.0, 10.0}, dragged, axisPixels);
        QCOMPARE(panned.lower, lower);
        QCOMPARE(panned.upper, upper);
    }

    // A zoom takes the rectangle's values whatever keys are held, and keeps them when new
    // points arrive, in this series or another one.
    void zoomKeepsItsRangeForLaterData_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        // clang-format off
        QTest::newRow("no keys") << Qt::KeyboardModifiers();
        QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("control") << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("alt") << Qt::KeyboardModifiers(Qt::AltModifier);
        // clang-format on
    }
    void zoomKeepsItsRangeForLaterData() {
        QFETCH(Qt::KeyboardModifiers, keys);
        ShownChart shown;
        const QPoint from = shown.At(0.2, 0.3), to = shown.At(0.6, 0.8);
        // The expected limits are converted before the drag, because after the zoom the same
        // pixels stand for other values.
        const QCPRange x(shown.chart.xAxis->pixelToCoord(from.x()),
                         shown.chart.xAxis->pixelToCoord(to.x()));
        // Pixels grow downwards and values upwards, so the end point of the drag gives the lower y
        // limit and the start point the upper one.
        const QCPRange y(shown.chart.yAxis->pixelToCoord(to.y()),
                         shown.chart.yAxis->pixelToCoord(from.y()));
        shown.Drag(Qt::LeftButton, from, to, keys);
        QVERIFY2(SameRange(shown.X(), x), Text(shown.X()).constData());
        QVERIFY2(SameRange(shown.Y(), y), Text(shown.Y()).constData());
        QVERIFY(shown.chart.IsZoomed());

        // Both new points lie outside the old data. Automatic ranges would have to grow to -5..20
        // and -2..3, so unchanged limits show that the zoom holds.
        shown.chart.Series(0).AddXY(20, 3);
        shown.chart.Series(1).AddXY(-5, -2);
        shown.chart.Flush();
        QVERIFY2(SameRange(shown.X(), x), Text(shown.X()).constData());
        QVERIFY2(SameRange(shown.Y(), y), Text(shown.Y()).constData());
    }

    // Repeated 17 x 17 px zooms stop where the labels could no longer tell the ends apart:
    // from then on a zoom leaves both ranges as they were, and neighbouring labels differ.
    void zoomStopsWhereLabelsCannotResolve() {
        ShownChart shown;
        int zoomsRefused = 0;
        // Each accepted zoom narrows the ranges many times over: on a plot 510 px wide, 17 px is a
        // thirtieth. Twenty rounds of that would go far beyond the precision of a double, so the
        // limit has to be met within the loop.
        for (int i = 0; i < 20; ++i) {
            const QCPRange x = shown.X(), y = shown.Y();
            const QPoint from = shown.At(0.5, 0.5);
            shown.Drag(Qt::LeftButton, from, from + QPoint(17, 17));
            QVERIFY2(AxisRangeShowable(shown.X().lower, shown.X().upper),
                     Text(shown.X()).constData());
            QVERIFY2(AxisRangeShowable(shown.Y().lower, shown.Y().upper),
                     Text(shown.Y()).constData());
            // A zoom counts as refused only if both ranges are exactly as before. If either one
            // changes after an earlier refusal, the comparison in the other branch fails.
            if (shown.X() == x && shown.Y() == y)
                ++zoomsRefused;
            else
                QCOMPARE(zoomsRefused, 0); // once refused, refused for good
        }
        // Without at least one refusal the loop would not have reached the limit, and the label
        // check below would prove little.
        QVERIFY(zoomsRefused > 0);
        QVERIFY(shown.chart.IsZoomed());
        // The tick labels belong to the last drawing, so the chart is redrawn before they are
        // read.
        shown.chart.replot();
        for (QCPAxis *axis : {shown.chart.xAxis, shown.chart.yAxis}) {
            const QVector<QString> labels = axis->tickVectorLabels();
            // With fewer than two labels the loop below would compare nothing and pass.
            QVERIFY(labels.size() >= 2);
            for (qsizetype i = 1; i < labels.size(); ++i)
                QVERIFY2(labels[i] != labels[i - 1], qPrintable(QStringList(labels).join(" | ")));
        }
    }

    void shortDragChangesNothing_data() {
        QTest::addColumn<QPoint>("moved");
        // clang-format off
        QTest::newRow("16 px right and far down") << QPoint(16, 150);
        QTest::newRow("far right and 16 px down") << QPoint(200, 16);
        // clang-format on
    }
    void shortDragChangesNothing() {
        QFETCH(QPoint, moved);
        ShownChart shown;
        const QCPRange x = shown.X(), y = shown.Y();
        const QPoint from = shown.At(0.2, 0.2);
        shown.Drag(Qt::LeftButton, from, from + moved);
        // Ranges compare here by exact equality, so even a rounding error from setting the same
        // limits again would fail.
        QCOMPARE(shown.X(), x);
        QCOMPARE(shown.Y(), y);
        QVERIFY(!shown.chart.IsZoomed());
    }

    void restoringDragUndoesZoom_data() {
        QTest::addColumn<QPoint>("moved");
        // clang-format off
        QTest::newRow("left and up") << QPoint(-100, -80);
        QTest::newRow("left and down") << QPoint(-100, 80);
        QTest::newRow("right and up") << QPoint(100, -80);
        // clang-format on
    }
    void restoringDragUndoesZoom() {
        QFETCH(QPoint, moved);
        ShownChart shown;
        // The restore needs something to undo, so a right and down drag over 0.4 of the plot zooms
        // first.
        shown.Drag(Qt::LeftButton, shown.At(0.1, 0.1), shown.At(0.5, 0.5));
        QVERIFY(shown.chart.IsZoomed());
        const QPoint from = shown.At(0.5, 0.5);
        shown.Drag(Qt::LeftButton, from, from + moved);
        QCOMPARE(shown.X(), QCPRange(0, 10));
        QCOMPARE(shown.Y(), QCPRange(0, 1));
        QVERIFY(!shown.chart.IsZoomed());
    }

    // The value under the mouse at the press stays under it; later data leaves the panned
    // window alone until a restoring drag brings back the automatic ranges.
    void panFollowsTheMouseUntilRestored() {
        ShownChart shown;
        // The mouse goes left and down by about a fifth of the plot, so both windows move up by a
        // fifth: x to about 2..12 and y to about 0.2..1.2.
        const QPoint from = shown.At(0.5, 0.5), to = shown.At(0.3, 0.7);
        const double xAtPress = shown.chart.xAxis->pixelToCoord(from.x());
        const double yAtPress = shown.chart.yAxis->pixelToCoord(from.y());
        shown.Drag(Qt::RightButton, from, to);
        QVERIFY(shown.chart.IsZoomed());
        QCOMPARE_NE(shown.X(), QCPRange(0, 10));
        QVERIFY_NEAR(shown.chart.xAxis->pixelToCoord(to.x()), xAtPress, 1e-9);
        QVERIFY_NEAR(shown.chart.yAxis->pixelToCoord(to.y()), yAtPress, 1e-9);

        const QCPRange panned = shown.X();
        // The point lies beyond the original data in both directions. The panned window ignores
        // it, but the restore below must include it, hence 0..12 and 0..2.
        shown.chart.Series(1).AddXY(12, 2);
        shown.chart.Flush();
        QCOMPARE(shown.X(), panned);

        shown.Drag(Qt::LeftButton, shown.At(0.8, 0.8), shown.At(0.2, 0.2));
        QCOMPARE(shown.X(), QCPRange(0, 12));
        QCOMPARE(shown.Y(), QCPRange(0, 2));
        QVERIFY(!shown.chart.IsZoomed());
    }

    // Coming back to the press point during the same pan brings the ranges back with it.
    void panBackToThePressPoint() {
        ShownChart shown;
        const QPoint from = shown.At(0.5, 0.5), away = shown.At(0.3, 0.7);
        const QCPRange x = shown.X(), y = shown.Y();
        // The events are sent one by one because the way out and back must happen under a single
        // press. The exact comparison at the end leaves no room for rounding errors piled up from
        // step to step.
        QTest::mousePress(&shown.chart, Qt::RightButton, {}, from);
        QTest::mouseMove(&shown.chart, away);
        QTest::mouseMove(&shown.chart, from);
        QTest::mouseRelease(&shown.chart, Qt::RightButton, {}, from);
        shown.chart.Flush();
        QCOMPARE(shown.X(), x);
        QCOMPARE(shown.Y(), y);
    }

    // Qt delivers the second press of a double-click, then the double-click; dragging on
    // from there must neither zoom nor restore.
    void doubleClickIsNeverADrag_data() {
        QTest::addColumn<bool>("withPresses");
        // clang-format off
        QTest::newRow("double-click event alone") << false;
        QTest::newRow("after its two presses") << true;
        // clang-format on
    }
    void doubleClickIsNeverADrag() {
        QFETCH(bool, withPresses);
        ShownChart shown;
        QSignalSpy doubleClicks(&shown.chart, &TChart::DblClick);
        // The path runs right and down over half the plot, which as an ordinary left drag would
        // zoom.
        const QPoint at = shown.At(0.2, 0.2), away = shown.At(0.7, 0.8);
        if (withPresses) {
            QTest::mousePress(&shown.chart, Qt::LeftButton, {}, at);
            QTest::mouseRelease(&shown.chart, Qt::LeftButton, {}, at);
            QTest::mousePress(&shown.chart, Qt::LeftButton, {}, at);
        }
        QTest::mouseDClick(&shown.chart, Qt::LeftButton, {}, at);
        QTest::mouseMove(&shown.chart, away);
        QTest::mouseRelease(&shown.chart, Qt::LeftButton, {}, away);
        shown.chart.Flush();
        QCOMPARE(doubleClicks.count(), 1);
        QCOMPARE(shown.X(), QCPRange(0, 10));
        QVERIFY(!shown.chart.IsZoomed());
    }

    void zoomRectangleIsDrawnWhileDragging() {
        ShownChart shown;
        const QPoint from = shown.At(0.3, 0.1), to = shown.At(0.6, 0.3);
        QTest::mousePress(&shown.chart, Qt::LeftButton, {}, from);
        QTest::mouseMove(&shown.chart, to);
        const QImage during = shown.chart.grab().toImage();
        // The release is a few pixels left and up of the press, within the 16 px limit, so the
        // drag neither zooms nor restores. The second picture thus shows the same ranges, without
        // the rectangle.
        QTest::mouseRelease(&shown.chart, Qt::LeftButton, {}, shown.At(0.29, 0.09));
        const QImage after = shown.chart.grab().toImage();
        // Counts pure black pixels on the row of the press, where the rectangle's top edge runs.
        // Widget positions serve directly as picture positions, which fits a device pixel ratio of
        // 1.
        const auto blackOnTopEdge = [&](const QImage &image) {
            int count = 0;
            for (int x = from.x(); x <= to.x(); ++x)
                count += image.pixelColor(x, from.y()) == Qt::black;
            return count;
        };
        // A third of the edge is enough, so a dashed line passes too.
        QVERIFY(blackOnTopEdge(during) > (to.x() - from.x()) / 3);
        QCOMPARE(blackOnTopEdge(after), 0);
    }

    // The ruler's cursors start at a third and two thirds of the visible range; a left drag
    // that starts on a cursor's handle or line moves that cursor and zooms nothing, any other
    // drag keeps the zoom rule; Ctrl+arrows move A, Ctrl+Shift+arrows B, by a pixel.
    void rulerCursorsMoveWithoutZooming() {
        ShownChart f;
        f.chart.SetRuler([](double a, double b) { return std::to_string(b - a); });
        // A copy, so the starting positions remain usable after the cursors move and after the
        // ruler is removed.
        const TRulerPositions start = *f.chart.Cursors().Ruler();
        QCOMPARE(start.a, 10.0 / 3.0);
        QCOMPARE(start.b, 20.0 / 3.0);
        const QRect plot = f.chart.axisRect()->rect();
        const auto column = [&f](double x) { return qRound(f.chart.xAxis->coordToPixel(x)); };
        const QCPRange before = f.X();

        f.Drag(Qt::LeftButton, QPoint(column(start.a), plot.bottom() - 5), f.At(0.9, 0.8));
        QCOMPARE(f.chart.Cursors().Ruler()->a, f.chart.xAxis->pixelToCoord(f.At(0.9, 0.8).x()));
        // B is caught 2 px beside its line at mid-height, while A was caught near the bottom of
        // the plot. The two drags also carry the cursors past each other, leaving A near 0.9 and B
        // near 0.1 of the width.
        f.Drag(Qt::LeftButton, QPoint(column(start.b) + 2, plot.center().y()), f.At(0.1, 0.9));
        QCOMPARE(f.chart.Cursors().Ruler()->b, f.chart.xAxis->pixelToCoord(f.At(0.1, 0.9).x()));
        QVERIFY(SameRange(f.X(), before));

        f.chart.setFocus();
        const int a = column(f.chart.Cursors().Ruler()->a), b = column(f.chart.Cursors().Ruler()->b);
        QTest::keyClick(&f.chart, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(&f.chart, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        // Checked after both key presses, so this also shows that the press with Shift left A
        // alone.
        QCOMPARE(column(f.chart.Cursors().Ruler()->a), a - 1);
        QCOMPARE(column(f.chart.Cursors().Ruler()->b), b + 1);

        f.Drag(Qt::LeftButton, f.At(0.3, 0.2), f.At(0.6, 0.7)); // on no cursor: zooms
        QVERIFY(!SameRange(f.X(), before));

        // An empty function takes the ruler away, and a drag from A's old place must not bring it
        // back.
        f.chart.SetRuler({});
        QVERIFY(!f.chart.Cursors().Ruler());
        f.Drag(Qt::LeftButton, QPoint(column(start.a), plot.bottom() - 5), f.At(0.9, 0.8));
        QVERIFY(!f.chart.Cursors().Ruler());
    }

    // The readout cursor follows the mouse over the plot area, asks for the label at the
    // mouse's column and hides when the mouse leaves; off, the chart paints as before.
    void hoverReadoutFollowsTheMouse() {
        ShownChart f;
        const QImage plain = f.chart.grab().toImage();
        double asked = -1;
        f.chart.SetHoverReadout([&asked](double x) {
            asked = x;
            return std::string("I = 1");
        });
        const QPoint at = f.At(0.4, 0.3);
        QTest::mouseMove(&f.chart, at);
        // Grabbing paints the chart, so the callback has run by the next line whether the label is
        // asked for at the move or while painting.
        const QImage shown = f.chart.grab().toImage();
        QCOMPARE(asked, f.chart.xAxis->pixelToCoord(at.x()));
        const int bottom = f.chart.axisRect()->rect().bottom() - 2;
        QCOMPARE(shown.pixelColor(at.x(), bottom), QColor(64, 64, 64));
        QVERIFY(shown != plain);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&f.chart, &leave);
        QCOMPARE(f.chart.grab().toImage(), plain);
        // The move brings the cursor back, so that clearing the readout has to remove it without
        // any further mouse event.
        QTest::mouseMove(&f.chart, at);
        f.chart.SetHoverReadout({});
        QCOMPARE(f.chart.grab().toImage(), plain);
    }

    // With the chart focused: + and - zoom both axes around the centre, the arrows pan by a
    // tenth of the range, Home restores the automatic ranges; with Ctrl a key does none.
    void keysZoomAndPan_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QCPRange>("x");
        QTest::addColumn<QCPRange>("y");
        // clang-format off
        QTest::newRow("+") << int(Qt::Key_Plus) << 0 << QCPRange(5 - 5 / 1.5, 5 + 5 / 1.5) << QCPRange(0.5 - 0.5 / 1.5, 0.5 + 0.5 / 1.5);
        // The factor is 1.5 about the centre. Minus turns the half-width 5 into 7.5, giving x
        // -2.5..12.5; plus turns it into 5 / 1.5, giving about 1.67..8.33.
        QTest::newRow("-") << int(Qt::Key_Minus) << 0 << QCPRange(5 - 7.5, 5 + 7.5) << QCPRange(0.5 - 0.75, 0.5 + 0.75);
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << QCPRange(-1, 9) << QCPRange(0, 1);
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << QCPRange(1, 11) << QCPRange(0, 1);
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << QCPRange(0, 10) << QCPRange(0.1, 1.1);
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << QCPRange(0, 10) << QCPRange(-0.1, 0.9);
        QTest::newRow("Ctrl+left: not a pan") << int(Qt::Key_Left) << int(Qt::ControlModifier) << QCPRange(0, 10) << QCPRange(0, 1);
        // clang-format on
    }
    void keysZoomAndPan() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QCPRange, x);
        QFETCH(QCPRange, y);
        ShownChart f;
        f.chart.setFocus();
        QTest::keyClick(&f.chart, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        f.chart.Flush();
        QVERIFY2(SameRange(f.X(), x), Text(f.X()));
        QVERIFY2(SameRange(f.Y(), y), Text(f.Y()));
        // Home is pressed after every row, so it must undo each zoom and pan and also do no harm
        // where the range had not changed.
        QTest::keyClick(&f.chart, Qt::Key_Home);
        f.chart.Flush();
        QVERIFY(SameRange(f.X(), QCPRange(0, 10)));
        QVERIFY(SameRange(f.Y(), QCPRange(0, 1)));
    }
};

REGISTER_TEST(ChartMouseTest);
#include "ChartMouseTest.moc"
