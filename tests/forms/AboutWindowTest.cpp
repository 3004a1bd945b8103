/*
 * Checks the About window's look, modality and placement. The tests of its look build a Toprogramu
 * and read its widgets without showing it. The tests of its behaviour show it with ShowModal();
 * those that use WhileShown queue a check, enter the modal loop and close the window once the
 * check has run. What a check sees inside the loop is mostly stored in locals of the test and
 * compared after the loop has ended.
 */
#include "ColorConversion.h"
#include "DialogChecks.h"
#include "TestRegistry.h"
#include "napoveda1.h"
#include "oprogramu1.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

// Runs a check inside the About window's modal loop, then closes the window as its close box
// does. Returns whether the check ran.
bool WhileShown(Toprogramu &about, const std::function<void()> &check) {
    bool ran = false;
    // Queued before ShowModal(), which holds this function until the window closes; the timer
    // fires once the modal event loop runs. Capturing locals by reference works because they
    // outlive that loop.
    QTimer::singleShot(0, &about, [&] {
        check();
        ran = true;
        // A failed QCOMPARE in the check returns from the check alone, so the window still closes
        // and the loop still ends.
        about.close();
    });
    about.ShowModal();
    return ran;
}

// Clicks sent to a QWindow take window coordinates. A button at (10, 10) sized 100 by 30 has its
// own centre at (49, 14), which maps to (59, 24).
QPoint CentreInWindow(const QWidget &widget) {
    return widget.mapTo(widget.window(), widget.rect().center());
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void window() {
        Toprogramu about;
        VerifyFixedDialog(about, QStringLiteral("Program"), QSize(441, 204));
        // A failure inside the helper returns from the helper alone, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(about.findChildren<QPushButton *>().size(), 0);
        const QFrame *bevel = about.findChild<QFrame *>(QStringLiteral("Bevel2"));
        QVERIFY(bevel);
        QCOMPARE(bevel->geometry(), QRect(8, 16, 425, 73));
        QCOMPARE(bevel->frameShadow(), QFrame::Sunken);
    }

    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        // clang-format off
        QTest::newRow("title") << "Label3" << QString::fromUtf8( "Pruhovka na čtvercovém otvoru a lineární mřížce") << QPoint(18, 24) << 16 << true;
        QTest::newRow("subtitle") << "Label6" << QString::fromUtf8("(otvor, Youngův pokus, mřížka)") << QPoint(130, 56) << 13 << false;
        QTest::newRow("version, blanks kept") << "Label4" << QStringLiteral("Verze:      1.0") << QPoint(18, 104) << 13 << false;
        QTest::newRow("release, blanks kept") << "Label1" << QString::fromUtf8("Vydání:    březen 2005") << QPoint(18, 128) << 13 << false;
        QTest::newRow("credit line") << "Label5" << QString::fromUtf8("Výukový program z vlnové optiky") << QPoint(18, 152) << 13 << false;
        QTest::newRow("contact line") << "Label2" << QString::fromUtf8("Připomínky sdělte svému vyučujícímu.") << QPoint(18, 176) << 13 << false;
        // clang-format on
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QPoint, topLeft);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        Toprogramu about;
        const QLabel *label = about.findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), topLeft);
        // QFontInfo gives the resolved size in pixels, while QFont::pixelSize() is -1 for a font
        // set in points.
        QCOMPARE(QFontInfo(label->font()).pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
        // Sized to its whole text, and inside the window.
        const QFontMetrics metrics(label->font());
        QVERIFY(label->width() >= metrics.horizontalAdvance(text));
        QVERIFY(label->height() >= metrics.height());
        QVERIFY(about.rect().contains(label->geometry()));
    }

    void titleBlockInsideTheFrame_data() {
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("title") << "Label3";
        QTest::newRow("subtitle") << "Label6";
        // clang-format on
    }
    void titleBlockInsideTheFrame() {
        QFETCH(QString, name);
        Toprogramu about;
        // Takes one pixel off each side, so (8, 16, 425, 73) becomes (9, 17, 423, 71) and a label
        // may not touch the frame's outermost line. Comparing the two geometries needs the label
        // and the frame to have the same parent.
        const QRect inside = about.Bevel2->geometry().adjusted(1, 1, -1, -1);
        QVERIFY(inside.contains(about.findChild<QLabel *>(name)->geometry()));
    }

    void modalForTheWholeProgram() {
        QWidget main;
        auto *button = new QPushButton(QStringLiteral("Vykresli"), &main);
        button->setGeometry(10, 10, 100, 30);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        Tnapoveda help;
        help.ShowAndRaise();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        // With nothing to scroll, the bar's value and maximum would both be 0 and the End key
        // would prove nothing in either half of the test.
        MakeScrollable(*help.RichEdit1);
        QScrollBar *helpBar = help.RichEdit1->verticalScrollBar();
        help.RichEdit1->setFocus();
        QSignalSpy clicked(button, &QPushButton::clicked);

        Toprogramu about;
        const bool ran = WhileShown(about, [&] {
            // Sent to the QWindow, not to the widget, so that the events take the route on which
            // Qt blocks input for a modal window.
            QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, CentreInWindow(*button));
            QTest::keyClick(help.windowHandle(), Qt::Key_End);
            QCOMPARE(QApplication::activeModalWidget(), &about);
            QCOMPARE(about.windowModality(), Qt::ApplicationModal);
        });
        QVERIFY(ran);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(helpBar->value(), 0);

        // Once it is closed, the same click and key reach their windows.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, CentreInWindow(*button));
        QCOMPARE(clicked.count(), 1);
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QTest::keyClick(help.windowHandle(), Qt::Key_End);
        QCOMPARE(helpBar->value(), helpBar->maximum());
    }

    // A second showing of the same object must neither add labels nor change their texts.
    void eachShowingAlike() {
        Toprogramu about;
        QStringList first;
        QStringList second;
        const auto texts = [&about](QStringList &into) {
            for (const QLabel *label : about.findChildren<QLabel *>())
                into << label->objectName() + QLatin1Char('=') + label->text();
        };
        QVERIFY(WhileShown(about, [&] { texts(first); }));
        QVERIFY(WhileShown(about, [&] { texts(second); }));
        // Without the count, two empty lists would compare equal and the test would pass on
        // nothing.
        QCOMPARE(first.size(), 6);
        QCOMPARE(second, first);
    }

    void escapeDoesNotClose() {
        Toprogramu about;
        bool stillOpen = false;
        QVERIFY(WhileShown(about, [&] {
            QTest::keyClick(&about, Qt::Key_Escape);
            // Read before WhileShown closes the window; afterwards it would be hidden whatever
            // Escape had done.
            stillOpen = about.isVisible();
        }));
        QVERIFY(stillOpen);
    }

    void placement() {
        Toprogramu about;
        QPoint centreOffset;
        QPoint moved;
        QVERIFY(WhileShown(about, [&] {
            centreOffset =
                about.frameGeometry().center() - about.screen()->availableGeometry().center();
            about.move(30, 50);
            moved = about.pos();
        }));
        // One pixel of slack, because QRect::center() rounds to whole pixels when a side is even.
        QVERIFY(centreOffset.manhattanLength() <= 1);
        QPoint again;
        // The second showing must keep the place the window was moved to instead of centring it
        // again. The comparison uses the position read back after the move, not the one asked for.
        QVERIFY(WhileShown(about, [&] { again = about.pos(); }));
        QCOMPARE(again, moved);
    }
};

REGISTER_TEST(AboutWindowTest);
#include "AboutWindowTest.moc"
