/*
 * Checks the comparison that tells whether two descriptions of a chart's axes would draw the same
 * pixels. The first test takes single positions on either side of a rounding boundary, at several
 * pixel ratios. The second starts from one complete picture, changes a single part of a copy and
 * expects the two to differ, so a part left out of the comparison shows up as a failing row.
 */
#include "ChartAxesPicture.h"
#include "TestRegistry.h"

#include <QTest>

class ChartAxesPictureTest : public QObject {
    Q_OBJECT
private slots:
    // Lines round to whole logical pixels; labels sit half or whole logical pixels off the
    // position and round to device pixels, so a move across any such boundary counts.
    void samePixelPosition_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("same");
        // clang-format off
        QTest::newRow("equal") << 100.3 << 100.3 << 1.0 << true;
        QTest::newRow("tiny move inside a half pixel") << 100.1 << 100.1004 << 1.0 << true;
        // As a line, 100.4999 rounds to 100 and 100.5001 to 101.
        QTest::newRow("across a whole-pixel rounding") << 100.4999 << 100.5001 << 1.0 << false;
        // Lines at 100.9999 and 101.0001 both round to 101, but half a pixel lower they are
        // 100.4999 and 100.5001, which round to 100 and 101.
        QTest::newRow("across a half-pixel label offset") << 100.9999 << 100.0001 + 1 << 1.0 << false;
        QTest::newRow("ratio 2: inside a quarter") << 100.30 << 100.31 << 2.0 << true;
        // In device pixels these are 200.4998 and 200.5002, which round to 200 and 201.
        QTest::newRow("ratio 2: across a quarter") << 100.2499 << 100.2501 << 2.0 << false;
        // Half a logical pixel is 0.75 device pixels here: 150.2499 and 150.2502 less 0.75 give
        // 149.4999 and 149.5002, which round apart.
        QTest::newRow("ratio 1.5: across a sixth") << 100.1666 << 100.1668 << 1.5 << false;
        QTest::newRow("ratio 1.5: inside a sixth") << 100.1 << 100.11 << 1.5 << true;
        // clang-format on
    }
    void samePixelPosition() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, ratio);
        QFETCH(bool, same);
        QCOMPARE(SamePixelPosition(a, b, ratio), same);
        // The answer must not depend on which position is the older one.
        QCOMPARE(SamePixelPosition(b, a, ratio), same);
    }

    void picturesDifferInAnyPart_data() {
        QTest::addColumn<int>("part");
        // clang-format off
        QTest::newRow("viewport") << 0;
        QTest::newRow("plot area") << 1;
        QTest::newRow("pixel ratio") << 2;
        QTest::newRow("axis title") << 3;
        QTest::newRow("a tick label") << 4;
        QTest::newRow("a tick a pixel on") << 5;
        QTest::newRow("one sub-tick more") << 6;
        // clang-format on
    }
    void picturesDifferInAnyPart() {
        QFETCH(int, part);
        const TChartAxesPicture base{QRect(0, 0, 601, 379),
                                    QRect(40, 10, 540, 330),
                                    1.0,
                                    {"x", {"-20", "0", "20"}, {100.2, 300.2, 500.2}, {150.2}},
                                    {"y", {"0,5", "1"}, {200.2, 20.2}, {110.2}}};
        TChartAxesPicture changed = base;
        // An untouched copy has to match first; otherwise a comparison that calls everything
        // different would pass every row.
        QVERIFY(DrawSamePixels(base, changed));
        switch (part) {
        case 0:
            changed.viewport.setWidth(600);
            break;
        case 1:
            changed.plotArea.setLeft(41);
            break;
        case 2:
            changed.pixelRatio = 2.0;
            break;
        case 3:
            changed.y.title = "z";
            break;
        case 4:
            // The ticks stay where they are and only the text changes, so comparing positions
            // alone would miss it.
            changed.x.labels[1] = "1";
            break;
        case 5:
            changed.y.ticks[0] += 1.0;
            break;
        case 6:
            // The first sub-tick is still equal, so the lists differ only in length.
            changed.x.subTicks.append(450.2);
            break;
        }
        QVERIFY(!DrawSamePixels(base, changed));
    }
};

REGISTER_TEST(ChartAxesPictureTest);
#include "ChartAxesPictureTest.moc"
