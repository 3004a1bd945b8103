// Where the top-level windows go on the screen at start-up, and the recall of a minimised
// modal window.
#include "TopLevelWindows.h"
#include "TestRegistry.h"
#include "TopLevelWindowsModal.h"

#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdint>
#include <cstring>

namespace {

// The available area of a screen of `screen` device pixels shown at `scale`, less a panel
// of `panel` logical pixels along its top.
QRect AvailableArea(QSize screen, qreal scale, int panel) {
    // toSize() rounds to the nearest pixel: 1366x768 at 1.5 is 910.67x512, which becomes 911x512.
    const QSize logical = (QSizeF(screen) / scale).toSize();
    // The panel moves the top down and takes the same amount off the height, so the bottom edge
    // stays: 1024x576 with a panel of 30 gives 1024x546 from y = 30.
    return QRect(QPoint(0, panel), logical - QSize(0, panel));
}

const QSize MainFrame(755, 613);
const QSize MainMinimum(146, 203);

} // namespace

// The event and frame tests feed plain bytes and rectangles to functions that need no window, so
// their tables can cover screens and events the test machine doesn't have. The others show real
// windows and wait for the platform before checking.
class TopLevelWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Events as xcb hands them over: 32 bytes, the window where each kind keeps it.
    void eventWindow_data() {
        QTest::addColumn<int>("responseType");
        QTest::addColumn<int>("extension");
        QTest::addColumn<int>("inputEventType");
        QTest::addColumn<int>("windowOffset");
        QTest::addColumn<bool>("found");
        // clang-format off
        QTest::newRow("core button press") << 4 << 0 << 0 << 12 << true;
        // The X protocol sets the top bit of the type on events sent by a client; the window must
        // be found all the same.
        QTest::newRow("core button press, sent") << (4 | 0x80) << 0 << 0 << 12 << true;
        QTest::newRow("focus in") << 9 << 0 << 0 << 4 << true;
        QTest::newRow("X Input 2 button press") << 35 << 131 << 4 << 24 << true;
        QTest::newRow("X Input 2 motion") << 35 << 131 << 6 << 24 << false;
        // The same event number under another extension means something else, so the number counts
        // only together with the extension's opcode in byte 1.
        QTest::newRow("another extension's event 4") << 35 << 140 << 4 << 24 << false;
        // The window sits where a button press has it, but a key press is neither a click nor a
        // focus change, so 0 is expected.
        QTest::newRow("key press") << 2 << 0 << 0 << 12 << false;
        // clang-format on
    }
    void eventWindow() {
        QFETCH(int, responseType);
        QFETCH(int, extension);
        QFETCH(int, inputEventType);
        QFETCH(int, windowOffset);
        QFETCH(bool, found);
        // Everything not set below stays zero, so a window read from the wrong offset comes out as
        // 0 and fails the rows that expect one.
        alignas(8) unsigned char event[36] = {};
        event[0] = static_cast<unsigned char>(responseType);
        event[1] = static_cast<unsigned char>(extension);
        const auto type = static_cast<std::uint16_t>(inputEventType);
        // Copied as bytes in the machine's own order. Core events have 0 in this column, which
        // leaves the zero fill as it was.
        std::memcpy(event + 8, &type, sizeof type);
        const std::uint32_t window = 0x2a00007;
        std::memcpy(event + windowOffset, &window, sizeof window);
        // 131 stands as the X Input opcode for this call; the row with 140 differs from it and
        // must give 0.
        QCOMPARE(ClickedOrFocusedWindow(event, 131), found ? window : 0u);
    }

    void fittedFrame_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");
        // clang-format off
        QTest::newRow("1920x1080 at 1: centred") << QSize(1920, 1080) << 1.0 << 0 << MainFrame << MainMinimum << QRect(582, 233, 755, 613);
        QTest::newRow("1366x768 at 1: centred") << QSize(1366, 768) << 1.0 << 0 << MainFrame << MainMinimum << QRect(305, 77, 755, 613);
        // The area is 911x512: the width fits, so x = (911 - 755) / 2 = 78, while the height is
        // cut from 613 to 512.
        QTest::newRow("1366x768 at 1.5: centred across, shrunk to the height") << QSize(1366, 768) << 1.5 << 0 << MainFrame << MainMinimum << QRect(78, 0, 755, 512);
        QTest::newRow("1366x768 at 2: shrunk to the whole area") << QSize(1366, 768) << 2.0 << 0 << MainFrame << MainMinimum << QRect(0, 0, 683, 384);
        QTest::newRow("1280x720 at 1.25, panel at the top: below the panel") << QSize(1280, 720) << 1.25 << 30 << MainFrame << MainMinimum << QRect(134, 30, 755, 546);
        // The area starts at y = 40 and is 728 high, so y = 40 + (728 - 613) / 2 = 97, rounded
        // down.
        QTest::newRow("1024x768 at 1, panel at the top: fits below it") << QSize(1024, 768) << 1.0 << 40 << MainFrame << MainMinimum << QRect(134, 97, 755, 613);
        // A default QSize is -1 by -1, which sets no lower limit on the frame.
        QTest::newRow("800x600 at 1: About window centred") << QSize(800, 600) << 1.0 << 0 << QSize(445, 232) << QSize() << QRect(177, 184, 445, 232);
        QTest::newRow("1366x768 at 2: help window shrunk in height only") << QSize(1366, 768) << 2.0 << 0 << QSize(683, 507) << QSize() << QRect(0, 0, 683, 384);
        // The area is only 400x300, so the 500x350 minimum wins and the frame runs over the right
        // and bottom edges, its top left corner staying at the area's.
        QTest::newRow("800x600 at 2: minimum larger than the area, title bar kept on screen") << QSize(800, 600) << 2.0 << 0 << MainFrame << QSize(500, 350) << QRect(0, 0, 500, 350);
        // clang-format on
    }
    void fittedFrame() {
        QFETCH(QSize, screen);
        QFETCH(qreal, scale);
        QFETCH(int, panel);
        QFETCH(QSize, frame);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        const QRect available = AvailableArea(screen, scale, panel);
        const QRect fitted = FittedFrame(frame, minimum, available);
        QCOMPARE(fitted, expected);
        // boundedTo() takes the smaller of each dimension, so this holds only if the minimum fits
        // both ways; otherwise the frame can't lie inside the area.
        if (minimum.boundedTo(available.size()) == minimum)
            QVERIFY(available.contains(fitted));
    }

    // The offscreen screen is smaller than these windows: each is shrunk to fit, frame and all.
    void tooLargeWindowsShrinkOnFirstShow_data() {
        QTest::addColumn<bool>("fixedSize");
        // clang-format off
        QTest::newRow("resizable") << false;
        QTest::newRow("fixed size") << true;
        // clang-format on
    }
    void tooLargeWindowsShrinkOnFirstShow() {
        QFETCH(bool, fixedSize);
        QWidget window;
        const QRect available = window.screen()->availableGeometry();
        // Taken from the actual screen, so the window is too large in both directions on whatever
        // platform runs the test.
        const QSize large = available.size() + QSize(200, 300);
        if (fixedSize)
            window.setFixedSize(large);
        else
            window.resize(large);
        // Called before show(), since it is the first showing that places the window.
        PlaceOnFirstShow(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())));
        QVERIFY(window.width() < large.width());
        // A fixed size is an equal minimum and maximum. Shrinking must keep them equal for the
        // fixed window and must not fix the resizable one.
        QCOMPARE(window.minimumSize() == window.maximumSize(), fixedSize);
    }

    void laterShowingsKeepThePlace() {
        QWidget window;
        window.resize(300, 200);
        PlaceOnFirstShow(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint offset =
            window.frameGeometry().center() - window.screen()->availableGeometry().center();
        // Whole-pixel centring may be off by a rounding step; one pixel is allowed over both
        // directions together.
        QVERIFY(offset.manhattanLength() <= 1);
        window.hide();
        // Away from the centre, so that centring again on the second show would be noticed.
        window.move(20, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(20, 30));
    }

    void modalWindowBlocking_data() {
        QTest::addColumn<Qt::WindowModality>("modality");
        QTest::addColumn<bool>("ownedByMain");
        QTest::addColumn<bool>("mainBlocked");
        QTest::addColumn<bool>("otherBlocked");
        // clang-format off
        QTest::newRow("application modal") << Qt::ApplicationModal << false << true << true;
        // Window modality blocks only the windows the dialog belongs to, so this row needs the
        // main window as parent and leaves the other one free.
        QTest::newRow("modal to the main window") << Qt::WindowModal << true << true << false;
        QTest::newRow("not modal") << Qt::NonModal << false << false << false;
        // clang-format on
    }
    void modalWindowBlocking() {
        QFETCH(Qt::WindowModality, modality);
        QFETCH(bool, ownedByMain);
        QFETCH(bool, mainBlocked);
        QFETCH(bool, otherBlocked);
        QWidget main;
        QWidget other;
        main.show();
        other.show();
        // Declared after its possible parent, so it is destroyed first and the parent doesn't
        // delete an object on the stack.
        QDialog dialog(ownedByMain ? &main : nullptr);
        dialog.setWindowModality(modality);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The native window exists once the dialog has been shown; the main and other windows are
        // shown above for the same reason.
        QWindow *modal = dialog.windowHandle();
        QCOMPARE(ModalWindowBlocking(main.windowHandle()), mainBlocked ? modal : nullptr);
        QCOMPARE(ModalWindowBlocking(other.windowHandle()), otherBlocked ? modal : nullptr);
        // A modal window doesn't block itself.
        QCOMPARE(ModalWindowBlocking(modal), nullptr);
        // Hiding is enough to end the blocking, though the dialog still exists and keeps its
        // modality.
        dialog.hide();
        QCOMPARE(ModalWindowBlocking(main.windowHandle()), nullptr);
    }

    void recallUnminimisesAndActivates() {
        QWidget main;
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QDialog dialog;
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.setWindowState(Qt::WindowMinimized);
        // The window system may report a change of state later, so the check is repeated until it
        // holds or times out. Recalling before this point would test a dialog that was never
        // minimised.
        QTRY_VERIFY(dialog.isMinimized());
        RecallModalWindow(&dialog);
        QTRY_VERIFY(!dialog.isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
};

REGISTER_TEST(TopLevelWindowsTest);
#include "TopLevelWindowsTest.moc"
