/*
 * Drives a chart drag through its press, moves and release without any widget, and checks what it
 * reports at each stage. A right drag yields shifted axis ranges, a left drag a zoom rectangle,
 * and the release of the starting button an action with both end points. Each test starts a fresh
 * drag from the same press point and ranges, so the expected values can be worked out by hand.
 */
#include "ChartDrag.h"
#include "TestRegistry.h"

#include <QTest>

// Lets the enum travel through a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TChartDragAction)

namespace {

const QPoint Press(200, 150);
const TChartRanges AtPress{{0.0, 10.0}, {0.0, 1.0}};
// With the ranges above, 10 px across are 1.0 in x and 5 px down or up are 0.1 in y.
const QSize PlotArea(100, 50);

} // namespace

class ChartDragTest : public QObject {
    Q_OBJECT
private slots:
    // A right click pans nothing until the mouse leaves the press point; from then on the
    // ranges follow it, back to the press point too.
    void panFollowsTheMouseOnceItMoved_data() {
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<bool>("panned");
        QTest::addColumn<TChartRange>("x");
        QTest::addColumn<TChartRange>("y");
        // clang-format off
        QTest::newRow("no move") << QList<QPoint>{} << false << TChartRange{} << TChartRange{};
        QTest::newRow("a move onto the press point") << QList<QPoint>{Press} << false
            << TChartRange{} << TChartRange{};
        // The curve follows the mouse, so the ranges move the other way: 10 px right takes 1.0 off
        // both x limits. Screen y grows downwards, so -5 is up and takes 0.1 off both y limits.
        QTest::newRow("10 px right, 5 px up") << QList<QPoint>{Press + QPoint(10, -5)} << true
            << TChartRange{-1.0, 9.0} << TChartRange{-0.1, 0.9};
        // Back at the press point the shift is zero, but a result is still expected, unlike in the
        // row that never left it.
        QTest::newRow("away and back") << QList<QPoint>{Press + QPoint(30, 20), Press} << true
            << AtPress.x << AtPress.y;
        // clang-format on
    }
    void panFollowsTheMouseOnceItMoved() {
        QFETCH(QList<QPoint>, moves);
        QFETCH(bool, panned);
        QFETCH(TChartRange, x);
        QFETCH(TChartRange, y);
        TChartDrag drag;
        drag.Start(Qt::RightButton, Press, AtPress);
        for (const QPoint &at : moves)
            drag.MoveTo(at);
        QVERIFY(!drag.ZoomRectangle());
        const std::optional<TChartRanges> ranges = drag.PannedRanges(PlotArea);
        QCOMPARE(ranges.has_value(), panned);
        if (ranges) {
            // QCOMPARE allows doubles a relative tolerance, so -0.1 need not match to the last
            // bit, but an expected 0.0 must be met exactly.
            QCOMPARE(ranges->x.lower, x.lower);
            QCOMPARE(ranges->x.upper, x.upper);
            QCOMPARE(ranges->y.lower, y.lower);
            QCOMPARE(ranges->y.upper, y.upper);
        }
    }

    // A press of the other button, or a release of it, leaves the drag going; the release of
    // the button that started it ends it with the action for where it ends.
    void onlyTheStartingButtonEndsTheDrag_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::MouseButton>("other");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<TChartDragAction>("action");
        // clang-format off
        QTest::newRow("zoom, right released first") << Qt::LeftButton << Qt::RightButton
            << Press + QPoint(40, 30) << TChartDragAction::ZoomToRectangle;
        // The mouse ends left of and above the press point, the opposite of the zoom row, and that
        // alone changes the action.
        QTest::newRow("restore, middle released first") << Qt::LeftButton << Qt::MiddleButton
            << Press - QPoint(40, 30) << TChartDragAction::RestoreAutomaticRanges;
        QTest::newRow("pan, left released first") << Qt::RightButton << Qt::LeftButton
            << Press + QPoint(40, 30) << TChartDragAction::None;
        // clang-format on
    }
    void onlyTheStartingButtonEndsTheDrag() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::MouseButton, other);
        QFETCH(QPoint, release);
        QFETCH(TChartDragAction, action);
        TChartDrag drag;
        drag.Start(button, Press, AtPress);
        drag.MoveTo(release);
        // The result must be empty, so a caller can tell a release that ends nothing from one that
        // ends the drag with the action None.
        QVERIFY(!drag.Release(other, release));
        QVERIFY(drag.Active());
        const std::optional<TChartDragEnd> end = drag.Release(button, release);
        QVERIFY(end);
        QCOMPARE(end->action, action);
        QCOMPARE(end->press, Press);
        QCOMPARE(end->release, release);
        QVERIFY(!drag.Active());
        // The rectangle must go with the drag, or it would still be reported after a finished
        // zoom.
        QVERIFY(!drag.ZoomRectangle());
    }

    void zoomRectangleSpansPressAndMouse() {
        TChartDrag drag;
        drag.Start(Qt::LeftButton, Press, AtPress);
        drag.MoveTo(Press + QPoint(30, 20));
        const std::optional<QRect> rectangle = drag.ZoomRectangle();
        QVERIFY(rectangle);
        QCOMPARE(rectangle->topLeft(), Press);
        // QRect counts its bottom right pixel as inside, so this rectangle is 31 by 21 pixels for
        // a move of 30 by 20.
        QCOMPARE(rectangle->bottomRight(), Press + QPoint(30, 20));
        QVERIFY(!drag.PannedRanges(PlotArea));
        // Cancelling ends the drag with no release and so with no action to carry out.
        drag.Cancel();
        QVERIFY(!drag.Active());
        QVERIFY(!drag.ZoomRectangle());
    }

    void middleButtonStartsNoDrag() {
        TChartDrag drag;
        drag.Start(Qt::MiddleButton, Press, AtPress);
        // A move after the ignored press must not bring a drag to life either.
        drag.MoveTo(Press + QPoint(40, 30));
        QVERIFY(!drag.Active());
        QVERIFY(!drag.ZoomRectangle());
        QVERIFY(!drag.PannedRanges(PlotArea));
    }
};

REGISTER_TEST(ChartDragTest);
#include "ChartDragTest.moc"
