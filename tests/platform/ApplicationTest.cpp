/*
 * Checks the program title taken from a path, the text shown in an error box, where exceptions
 * thrown by handlers end up, and how anchored children follow their parent. Each slot whose name
 * ends in _data fills a table, and Qt Test runs the slot of the same name once for every row. The
 * two error tests create a MessageRecorder before anything is thrown, then read the resulting box
 * back from its calls. The anchor tests check the arithmetic alone first, then the same growth on
 * real widgets.
 */
#include "Application.h"
#include "Anchors.h"
#include "MessageRecorder.h"
#include "TestRegistry.h"

#include <QPushButton>
#include <QTest>

namespace {

// A receiver whose handlers throw: first a conversion error, then something else.
class ThrowingHandlers : public QObject {
public:
    int clicks = 0;
    void Click() {
        // The counter goes up before the throw, so click 1 raises EConvertError and each later
        // click raises an int, which carries no message text.
        if (++clicks == 1)
            throw EConvertError("'x' is not a valid floating point value");
        throw 42;
    }
    bool event(QEvent *event) override {
        // Only the User event throws; the rest must still reach QObject, which handles timers,
        // deferred deletion and queued calls there.
        if (event->type() == QEvent::User)
            throw Exception("Chyba v události");
        return QObject::event(event);
    }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void title_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("plain") << "/usr/bin/pruhovka" << "pruhovka";
        // This path also begins with a dot, so the folder has to go before the cut; cutting first
        // would leave an empty title.
        QTest::newRow("cut at the first dot") << "./build/Pruhovka.bin.old" << "Pruhovka";
        // The first letter keeps its case and the rest is lowered: this row keeps its P, while the
        // plain row stays "pruhovka".
        QTest::newRow("lower case after the first") << "PRUHOVKA" << "Pruhovka";
        QTest::newRow("no folder") << "x.y" << "x";
        // Cutting at the first dot of the whole path would give "pruhovka" from the folder; the
        // capital P tells the two results apart.
        QTest::newRow("dot in a folder name") << "/opt/pruhovka.d/Pruhovka" << "Pruhovka";
        // clang-format on
    }
    void title() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(QString::fromStdString(ApplicationTitleFromPath(path.toStdString())), title);
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("full stop added") << "'abc' is not a valid floating point value" << "'abc' is not a valid floating point value.";
        QTest::newRow("already ends in a full stop") << "Done." << "Done.";
        QTest::newRow("empty stays empty") << "" << "";
        // '!' has code 33 and '.' has 46, so no stop is added; the '7' of the next row has 55 and
        // gets one.
        QTest::newRow("ends in a character before '.'") << "Really!" << "Really!";
        QTest::newRow("ends in a digit") << "code 7" << "code 7.";
        // In UTF-8 the last byte of this letter is above 127. Read as a signed char it would be
        // negative and compare below '.', so the row holds only if bytes compare as unsigned.
        QTest::newRow("ends in a non-ASCII letter") << "Chyba č" << "Chyba č.";
        // clang-format on
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), shown);
    }

    // An error thrown by a connected handler reaches the standard error box; the program goes
    // on with the next event.
    void handlerErrorsReachTheErrorBox() {
        MessageRecorder recorder;
        ThrowingHandlers handlers;
        QPushButton button;
        ConnectHandler(&button, &QPushButton::clicked, &handlers, &ThrowingHandlers::Click);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        // The second click shows that the first exception did not stop the button from delivering
        // further clicks.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(handlers.clicks, 2);
        QCOMPARE(recorder.Calls().size(), std::size_t(2));
        const TMessageBoxCall &first = recorder.Calls()[0];
        QCOMPARE(first.text, std::string("'x' is not a valid floating point value."));
        QCOMPARE(first.caption, Application->Title());
        QCOMPARE(first.flags, MB_OK | MB_ICONERROR);
        QCOMPARE(recorder.Calls()[1].text, std::string()); // not a platform error: no message
        QVERIFY(!button.isDown());
    }

    // Errors from an event handler proper end at the event loop.
    void eventErrorsEndAtTheLoop() {
        MessageRecorder recorder;
        ThrowingHandlers handlers;
        QEvent event(QEvent::User);
        // sendEvent passes through the application object's notify, so an exception not caught by
        // then would leave this call; false means the event counts as not handled.
        QCOMPARE(QCoreApplication::sendEvent(&handlers, &event), false);
        QCOMPARE(recorder.Calls().size(), std::size_t(1));
        QCOMPARE(recorder.Calls()[0].text, std::string("Chyba v události."));
    }

    void anchoredGeometry_data() {
        QTest::addColumn<int>("anchors");
        QTest::addColumn<QRect>("expected");
        // The parent grows from 745 x 537 to 845 x 587, that is by 100 and 50. So the
        // right-anchored row moves x from 616 to 716, the widened row goes from 121 to 221, and
        // the last row becomes 221 x 67.
        const QRect design(616, 150, 121, 17);
        // clang-format off
        QTest::newRow("left top stays") << int(AnchorsLeftTop) << design;
        QTest::newRow("top right moves") << int(AnchorsTopRight) << design.translated(100, 0);
        QTest::newRow("left right widens") << int(AnchorsLeftTopRight) << design.adjusted(0, 0, 100, 0);
        QTest::newRow("all four grow") << int(AnchorsAll) << design.adjusted(0, 0, 100, 50);
        // clang-format on
    }
    void anchoredGeometry() {
        QFETCH(int, anchors);
        QFETCH(QRect, expected);
        const QRect got = AnchoredGeometry(QRect(616, 150, 121, 17), QSize(745, 537),
                                           QSize(845, 587), TAnchors::fromInt(anchors));
        QCOMPARE(got, expected);
    }

    void anchorsFollowParentResize() {
        QWidget parent;
        parent.resize(745, 537);
        auto *child = new QWidget(&parent);
        // No parent size is passed here, so the parent is given its design size beforehand.
        SetAnchors(child, QRect(8, 150, 601, 379), AnchorsAll);
        // Qt holds back resize events while a widget is hidden, so the parent is shown before the
        // resize that the child has to follow.
        parent.show();
        parent.resize(845, 637);
        QCOMPARE(child->geometry(), QRect(8, 150, 701, 479));
    }
};

REGISTER_TEST(ApplicationTest);
#include "ApplicationTest.moc"
