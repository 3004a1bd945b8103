#include "ChartBackdropStrips.h"
#include "ChartPaintBuffer.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

const QColor Background(192, 192, 192);

enum class TBackdrop { DottedGrid, ScatteredPixels, Checkerboard };

void Draw(QPainter &painter, TBackdrop backdrop, QSize size) {
    if (backdrop == TBackdrop::Checkerboard) { // every row and column differs
        for (int y = 0; y < size.height(); ++y)
            for (int x = y % 2; x < size.width(); x += 2)
                painter.fillRect(x, y, 1, 1, Qt::black);
        return;
    }
    if (backdrop == TBackdrop::ScatteredPixels) {
        for (const QPoint p : {QPoint(3, 4), QPoint(50, 7), QPoint(119, 79), QPoint(0, 40)})
            painter.fillRect(QRect(p, QSize(1, 1)), Qt::darkGreen);
        return;
    }
    painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
    for (int x = 10; x < size.width(); x += 27)
        painter.drawLine(x, 0, x, size.height() - 1);
    for (int y = 5; y < size.height(); y += 19)
        painter.drawLine(0, y, size.width() - 1, y);
}

// The buffer's part drawn over a picture of another colour, as a whole copy or from its
// background and strips. Clipped to two rectangles, QPainter draws the strips; otherwise their
// pixels are written directly.
QImage DrawnPart(const TChartPaintBuffer &buffer, const QRect &part, bool opaquePart,
                 bool twoClipRects) {
    QImage target(140, 100, QImage::Format_RGB32);
    target.fill(Qt::magenta);
    QCPPainter painter(&target);
    if (twoClipRects)
        painter.setClipRegion(QRegion(0, 0, 60, 100) + QRegion(70, 20, 70, 50));
    if (opaquePart)
        buffer.DrawOpaquePart(&painter, part);
    else
        buffer.DrawPart(&painter, part);
    painter.end();
    return target;
}

} // namespace

class ChartBackdropTest : public QObject {
    Q_OBJECT
private slots:
    // Drawn from its background colour and strips, a part of the chart's grid buffer is the
    // same as its copy, for grids the strips fit and for those that fall back to the copy.
    void opaquePartIsItsCopy_data() {
        QTest::addColumn<TBackdrop>("backdrop");
        QTest::addColumn<bool>("twoClipRects");
        QTest::addColumn<QRect>("part");
        const QRect inside(7, 3, 101, 83), whole(0, 0, 140, 100), beyond(90, 60, 80, 80);
        for (const bool clip : {false, true}) {
            const char *by = clip ? "through QPainter" : "written directly";
            QTest::addRow("dotted grid, part, %s", by) << TBackdrop::DottedGrid << clip << inside;
            QTest::addRow("dotted grid, whole, %s", by) << TBackdrop::DottedGrid << clip << whole;
            QTest::addRow("scattered pixels, beyond, %s", by)
                << TBackdrop::ScatteredPixels << clip << beyond;
            QTest::addRow("checkerboard, %s", by) << TBackdrop::Checkerboard << clip << inside;
        }
    }
    void opaquePartIsItsCopy() {
        QFETCH(TBackdrop, backdrop);
        QFETCH(bool, twoClipRects);
        QFETCH(QRect, part);
        const QSize size(120, 80);
        TChartPaintBuffer buffer(size, 1.0, Background);
        buffer.clear(Qt::transparent);
        QCPPainter *painter = buffer.startPainting();
        Draw(*painter, backdrop, size);
        delete painter; // as QCPLayer ends its painting
        buffer.donePainting();
        const QImage copied = DrawnPart(buffer, part, false, twoClipRects);
        QCOMPARE(DrawnPart(buffer, part, true, twoClipRects), copied);
        QVERIFY(copied.pixel(part.topLeft()) != QColor(Qt::magenta).rgb()); // something drawn
    }

    // The strips hold every pixel of another colour: a dotted grid takes one per line.
    void stripsHoldEveryOtherPixel() {
        QImage picture(120, 80, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Background);
        QPainter painter(&picture);
        Draw(painter, TBackdrop::DottedGrid, picture.size());
        painter.end();
        const std::optional<TBackdropStrips> strips =
            FindBackdropStrips(picture, Background.rgba());
        QVERIFY(strips);
        QCOMPARE(strips->strips.size(),
                 std::size_t(5 + 4)); // x = 10, 37, 64, 91, 118; y = 5, 24, 43, 62
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != Background.rgb())
                    QVERIFY(std::any_of(strips->strips.begin(), strips->strips.end(),
                                        [&](const QRect &s) { return s.contains(x, y); }));
        QVERIFY(
            !FindBackdropStrips(picture.convertToFormat(QImage::Format_RGB16), Background.rgba()));
    }
};

REGISTER_TEST(ChartBackdropTest);
#include "ChartBackdropTest.moc"
