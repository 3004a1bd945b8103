/*
 * Checks that moving a scroll bar's value repaints enough of the bar and not too much. Each row
 * shows a bar, takes a picture, records the paint events that one change of value causes and takes
 * a second picture. The pixels that differ must lie inside the recorded region, and that region
 * must equal the expected area. The recorder comes off before the second picture, because grabbing
 * a widget paints all of it and would be recorded too.
 */
#include "ScrollBar.h"
#include "TestRegistry.h"

#include <QPaintEvent>
#include <QTest>

namespace {

// Collects the regions a widget is asked to paint.
class PaintedRegion : public QObject {
public:
    QRegion region;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        // False passes the event on, so the bar still paints itself while it is watched.
        return false;
    }
};

QImage Picture(QWidget &widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels that differ between two pictures of the same size, in logical coordinates.
QRegion DifferingPixels(const QImage &a, const QImage &b) {
    QRegion region;
    // Pictures are in device pixels but paint regions are logical: at a ratio of 2, device pixel 5
    // counts as logical pixel 2.
    const qreal ratio = a.devicePixelRatio();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                region += QRect(int(x / ratio), int(y / ratio), 1, 1);
    return region;
}

} // namespace

class ScrollBarTest : public QObject {
    Q_OBJECT
private slots:
    // A move repaints every pixel that changes, and for a move inside the range no more
    // than the strip around the handle's old and new places.
    void moveRepaintsWhatChanges_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("wholeBar");
        // clang-format off
        QTest::newRow("one step") << 100 << 101 << false << false;
        QTest::newRow("one step back, focused") << 101 << 100 << true << false;
        QTest::newRow("a page") << 60 << 80 << false << false;
        QTest::newRow("across the bar, focused") << 2 << 198 << true << false;
        QTest::newRow("onto the minimum") << 1 << 0 << false << true;
        QTest::newRow("off the maximum, focused") << 200 << 199 << true << true;
        // clang-format on
    }
    void moveRepaintsWhatChanges() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, focused);
        QFETCH(bool, wholeBar);
        TScrollBar bar;
        bar.setRange(0, 200); // about 2 px a step
        bar.setPageStep(20);
        bar.resize(400, 17);
        bar.setValue(from);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        if (focused) {
            bar.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&bar));
            bar.setFocus();
            QVERIFY(bar.hasFocus());
        }
        // Paints still pending from the show and the focus change are used up here, or they would
        // be counted as the move's.
        QCoreApplication::processEvents();
        const QImage before = Picture(bar);
        PaintedRegion painted;
        bar.installEventFilter(&painted);
        bar.setValue(to);
        QCoreApplication::processEvents();
        bar.removeEventFilter(&painted);
        const QRegion changed = DifferingPixels(before, Picture(bar));

        // Without a visible change the next comparison would pass on an empty region.
        QVERIFY2(!changed.isEmpty(), "the handle moved");
        QCOMPARE(changed.subtracted(painted.region), QRegion());
        if (wholeBar) {
            QCOMPARE(painted.region, QRegion(bar.rect()));
        } else {
            // The united rectangle also covers the gap between the two places.
            const QRect strip = bar.HandleRect(from).united(bar.HandleRect(to));
            QCOMPARE(painted.region, QRegion(strip));
            QVERIFY(strip.width() < bar.width());
        }
    }
};

REGISTER_TEST(ScrollBarTest);
#include "ScrollBarTest.moc"
