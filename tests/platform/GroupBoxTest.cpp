#include "GroupBox.h"
#include "TestRegistry.h"

#include <QTest>

class GroupBoxTest : public QObject {
    Q_OBJECT
private slots:
    // A repaint of part of the box draws there what a repaint of the whole box draws, the
    // caption and the frame line through it included.
    void partialRepaintDrawsWhatTheWholeDraws_data() {
        QTest::addColumn<QRect>("area");
        // clang-format off
        QTest::newRow("the caption") << QRect(10, 0, 30, 12);
        QTest::newRow("across the caption's lower edge") << QRect(0, 10, 120, 20);
        QTest::newRow("below the caption") << QRect(20, 30, 200, 20);
        QTest::newRow("the bottom right corner") << QRect(250, 60, 50, 20);
        QTest::newRow("a column down the left edge") << QRect(0, 0, 4, 80);
        QTest::newRow("inside the frame") << QRect(2, 20, 296, 58);
        QTest::newRow("the left edge's inner line") << QRect(1, 30, 10, 10);
        QTest::newRow("the bottom edge's inner line") << QRect(40, 60, 10, 19);
        // clang-format on
    }
    void partialRepaintDrawsWhatTheWholeDraws() {
        QFETCH(QRect, area);
        TGroupBox box(QStringLiteral("Štěrbiny"));
        box.resize(300, 80);
        QImage whole(box.size(), QImage::Format_RGB32);
        box.render(&whole);
        QImage part(box.size(), QImage::Format_RGB32);
        part.fill(QColor(1, 2, 3));
        box.render(&part, area.topLeft(), QRegion(area)); // drawn at its own place
        QCOMPARE(part.copy(area), whole.copy(area));
    }
};

REGISTER_TEST(GroupBoxTest);
#include "GroupBoxTest.moc"
