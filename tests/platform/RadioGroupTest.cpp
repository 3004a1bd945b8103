#include "RadioGroup.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// A window with a field before and one after a group of three items, the group in a column
// that is scrolled part way down, so that it could scroll either way.
class RadioWindow {
public:
    RadioWindow() {
        window.resize(300, 200);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 100, 20);
        area = new QScrollArea(&window);
        area->setGeometry(0, 30, 200, 100);
        area->setFocusPolicy(Qt::NoFocus);
        auto *column = new QWidget;
        column->resize(180, 400);
        auto *group = new TRadioGroup(QStringLiteral("Závislost na"), column);
        group->setGeometry(8, 120, 121, 78);
        for (int i = 0; i < 3; ++i)
            group->AddItem(QStringLiteral("Item%1").arg(i), QStringLiteral("Položka %1").arg(i),
                           QRect(8, 16 + 19 * i, 105, 17));
        items = group->Items();
        items->button(0)->setChecked(true);
        area->setWidget(column);
        area->verticalScrollBar()->setValue(100);
        after = new QLineEdit(&window);
        after->setGeometry(0, 140, 100, 20);
        const QList<QWidget *> order = {before, items->button(0), items->button(1),
                                        items->button(2), after};
        for (qsizetype i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
    }

    bool Show() {
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }

    QWidget window;
    QLineEdit *before;
    QScrollArea *area;
    QButtonGroup *items;
    QLineEdit *after;
};

} // namespace

class RadioGroupTest : public QObject {
    Q_OBJECT
private slots:
    // Qt gives the tab stop to the item that last had the focus; the group keeps it on the
    // ticked item, also when the program moves the tick.
    void tabReachesTheTickedItemOnly_data() {
        QTest::addColumn<bool>("firstFocused");
        QTest::addColumn<int>("ticked");
        // clang-format off
        QTest::newRow("first ticked") << false << 0;
        QTest::newRow("last ticked before any focus") << false << 2;
        QTest::newRow("last ticked after the first had the focus") << true << 2;
        QTest::newRow("middle ticked after the first had the focus") << true << 1;
        // clang-format on
    }
    void tabReachesTheTickedItemOnly() {
        QFETCH(bool, firstFocused);
        QFETCH(int, ticked);
        RadioWindow w;
        QVERIFY(w.Show());
        if (firstFocused)
            w.items->button(0)->setFocus(Qt::TabFocusReason);
        w.items->button(ticked)->setChecked(true);
        w.before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.items->button(ticked));
        QTest::keyClick(w.items->button(ticked), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.after);
        QTest::keyClick(w.after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w.items->button(ticked));
        QTest::keyClick(w.items->button(ticked), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w.before);
    }

    // Down and Right tick the next item, Up and Left the previous one, with the focus and a
    // click the main window hears; past either end the key changes nothing, nor scrolls the
    // column.
    void arrowsMoveTheChoiceAlongTheColumn_data() {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("choice");
        // clang-format off
        QTest::newRow("middle, down") << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("middle, right") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("middle, up") << 1 << int(Qt::Key_Up) << 0;
        QTest::newRow("middle, left") << 1 << int(Qt::Key_Left) << 0;
        QTest::newRow("first, up stays") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("first, left stays") << 0 << int(Qt::Key_Left) << 0;
        QTest::newRow("last, down stays") << 2 << int(Qt::Key_Down) << 2;
        QTest::newRow("last, right stays") << 2 << int(Qt::Key_Right) << 2;
        // clang-format on
    }
    void arrowsMoveTheChoiceAlongTheColumn() {
        QFETCH(int, ticked);
        QFETCH(int, arrow);
        QFETCH(int, choice);
        RadioWindow w;
        QVERIFY(w.Show());
        QAbstractButton *item = w.items->button(ticked);
        item->setChecked(true);
        item->setFocus(Qt::TabFocusReason);
        const QScrollBar *scroll = w.area->verticalScrollBar();
        const int scrolled = scroll->value();
        QVERIFY(scroll->minimum() < scrolled && scrolled < scroll->maximum());
        QSignalSpy clicks(w.items, &QButtonGroup::idClicked);
        QTest::keyClick(item, Qt::Key(arrow));
        QCOMPARE(w.items->checkedId(), choice);
        QCOMPARE(QApplication::focusWidget(), w.items->button(choice));
        QCOMPARE(clicks.count(), choice == ticked ? 0 : 1);
        if (choice != ticked)
            QCOMPARE(clicks.at(0).at(0).toInt(), choice);
        QCOMPARE(scroll->value(), scrolled);
    }
};

REGISTER_TEST(RadioGroupTest);
#include "RadioGroupTest.moc"
