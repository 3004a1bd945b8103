/*
 * Tests the program's windows as CreateProgramWindows hands them over: what is visible at start,
 * what ends the event loop and how the about window blocks. Each test builds its own set of
 * windows. Where a call blocks in an event loop, the checks are queued on a zero timer beforehand
 * and pass their findings out through captured locals.
 */
#include "StartUp.h"
#include "Chart.h"
#include "MessageRecorder.h"
#include "TestRegistry.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheMainWindowShowsAndNothingIsDrawn() {
        TProgramWindows windows = CreateProgramWindows();
        windows.zakladni->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.zakladni.get()));
        QVERIFY(!windows.napoveda->isVisible());
        QVERIFY(!windows.oprogramu->isVisible());
        QCOMPARE(windows.zakladni->Chart1->Series(0).Count(), 0);
        const QRect screen = windows.zakladni->screen()->availableGeometry();
        const QPoint offset = windows.zakladni->frameGeometry().center() - screen.center();
        // The sum of both distances, so an offset of (1, 1) passes and (2, 1) fails; integer
        // centres may round by a pixel.
        QVERIFY2(offset.manhattanLength() <= 2, "the main window is centred");
    }

    // The event loop ends when the main window closes, though the help window is still open.
    void closingTheMainWindowEndsTheProgramWithHelpOpen() {
        TProgramWindows windows = CreateProgramWindows();
        int drawn = 0;
        bool helpOpen = false;
        QTimer::singleShot(0, [&] {
            windows.zakladni->show();
            windows.zakladni->Npovda1->trigger();
            // The main window stays usable beside the help window.
            windows.zakladni->Button1->click();
            // Read before Button4 ends the run, while the help window's visibility still means
            // something.
            drawn = windows.zakladni->Chart1->Series(0).Count();
            helpOpen = windows.napoveda->isVisible();
            windows.zakladni->Button4->click();
        });
        // If the loop does not end by itself, this makes exec() return 1, so the comparison fails
        // instead of hanging.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(helpOpen);
        QCOMPARE(drawn, 1500);
    }

    void aboutIsModalFromTheMenu() {
        TProgramWindows windows = CreateProgramWindows();
        windows.zakladni->show();
        bool sawModal = false;
        const QWindow *owner = nullptr;
        // Must be queued before the trigger: it runs inside the modal loop, and its close() lets
        // trigger() return.
        QTimer::singleShot(0, [&] {
            sawModal = QApplication::activeModalWidget() == windows.oprogramu.get();
            owner = windows.oprogramu->windowHandle()->transientParent();
            windows.oprogramu->close();
        });
        windows.zakladni->Oprogramu1->trigger();
        QVERIFY(sawModal);
        // The desktop keeps it above the main window it blocks.
        QCOMPARE(owner, windows.zakladni->windowHandle());
        QVERIFY(!windows.oprogramu->isVisible());
    }
};

REGISTER_TEST(StartUpTest);
#include "StartUpTest.moc"
