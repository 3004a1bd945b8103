#include "DesignScale.h"
#include "Anchors.h"
#include "DesignFonts.h"
#include "TestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// A window laid out as the main window is: a font of its own, a field and a button with one
// of theirs, a label that inherits, and a box stretched with the window holding a child
// stretched with the box.
struct TDesignedWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *box = nullptr;
    QWidget *inBox = nullptr;
    QLabel *label = nullptr;
    QPushButton *button = nullptr;

    TDesignedWindow() {
        window->setFont(DesignFont(11));
        window->resize(300, 200);
        box = new QWidget(window.get());
        box->resize(280, 100);
        inBox = new QLineEdit(QStringLiteral("-30"), box);
        SetAnchors(inBox, QRect(10, 10, 260, 21), AnchorsLeftTopRight);
        SetAnchors(box, QRect(10, 10, 280, 100), AnchorsAll);
        label = new QLabel(QStringLiteral("Kroků:"), window.get());
        label->move(10, 120);
        label->adjustSize();
        button = new QPushButton(QStringLiteral("Vykresli"), window.get());
        button->setFont(DesignFont(11, true));
        button->setGeometry(150, 150, 105, 33);
    }
};

} // namespace

class DesignScaleTest : public QObject {
    Q_OBJECT
private slots:
    // Every rectangle, anchored or not, and every font set on a widget grow by the factor;
    // inherited fonts follow the window's.
    void scalesRectanglesAndFonts() {
        TDesignedWindow designed;
        designed.window->show(); // a hidden window's anchors wait for it to be shown
        QVERIFY(QTest::qWaitForWindowExposed(designed.window.get()));
        TDesignScale scale(*designed.window);
        scale.Set(1.6);
        QCOMPARE(designed.window->size(), QSize(480, 320));
        QCOMPARE(designed.box->geometry(), QRect(16, 16, 448, 160));
        QCOMPARE(designed.inBox->geometry(), QRect(16, 16, 416, 34));
        QCOMPARE(designed.button->geometry(), QRect(240, 240, 168, 53));
        QCOMPARE(designed.button->font().pixelSize(), 18);
        QVERIFY(designed.button->font().bold());
        QCOMPARE(designed.label->font().pixelSize(), 18);
        QCOMPARE(designed.label->pos(), QPoint(16, 192));
        // The anchors follow the scaled design when the window is resized further.
        designed.window->resize(500, 320);
        QCOMPARE(designed.box->geometry(), QRect(16, 16, 468, 160));
        QCOMPARE(designed.inBox->geometry(), QRect(16, 16, 436, 34));
    }

    // Back at 1 the window paints exactly as before, also after a resize while scaled.
    void factorOneGivesTheDesignBack() {
        TDesignedWindow designed;
        designed.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(designed.window.get()));
        const QImage before = designed.window->grab().toImage();
        const QRect inBoxBefore = designed.inBox->geometry();
        TDesignScale scale(*designed.window);
        scale.Set(1.6);
        designed.window->resize(520, 330);
        QVERIFY(designed.window->grab().toImage() != before);
        scale.Set(1.0);
        QCOMPARE(scale.Factor(), 1.0);
        QCOMPARE(designed.inBox->geometry(), inBoxBefore);
        QCOMPARE(designed.button->font(), DesignFont(11, true));
        QCOMPARE(designed.window->grab().toImage(), before);
    }
};

REGISTER_TEST(DesignScaleTest);
#include "DesignScaleTest.moc"
