/*
 * Draws each text twice, once as a reference and once through the text box or its kept picture,
 * and requires equal images. Both drawings start from the same yellow canvas, so a stray pixel
 * outside the box fails as surely as a wrong one inside. A kept picture is used in a fixed order:
 * draw it, give the box its new text, hand what SetText returns to Repaint, and draw again. Its
 * Draw returns true when the picture was copied and false when the box was drawn instead.
 */
#include "ChartTextBox.h"
#include "ChartTextBoxPicture.h"
#include "DesignFonts.h"
#include "TestRegistry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

namespace {

const QPoint Corner(4, 4); // of the box on a yellow canvas 8 px larger

QImage Canvas(QSize box, double ratio, QImage::Format format) {
    // The image is sized in device pixels, margin included. Once the ratio is set, painters on it
    // work in logical pixels, so the drawing code is the same for every ratio.
    QImage image((QSizeF(box + QSize(8, 8)) * ratio).toSize(), format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::yellow);
    return image;
}

// The box as QPainter lays its text out itself: the text measured and drawn by rectangle.
QImage DrawnByQt(const QFont &font, const QString &text, double ratio,
                 QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    // The rectangle only has to be larger than any text used here, so that it does not limit the
    // measured size.
    const QRect textRect =
        QFontMetrics(font).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text);
    // Three pixels of padding on each side, taken off again when the text is drawn: a text of 100
    // by 30 gives a box of 106 by 36.
    const QSize size = textRect.size() + QSize(6, 6);
    QImage image = Canvas(size, ratio, format);
    QPainter painter(&image);
    const QRect box(Corner, size);
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(Qt::white);
    // An outline one pixel wide reaches one pixel beyond its rectangle to the right and below. A
    // box 106 wide at x = 4 is therefore drawn as 105 wide and covers columns 4 to 109.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(3, 3, -3, -3), Qt::AlignLeft, text);
    return image;
}

// Returns a null image when the sizes disagree, so that the caller can report the wrong size
// instead of a mere difference in pixels.
QImage DrawnByBox(const QFont &font, const QString &text, double ratio, QSize expected) {
    const TTextBox box(font, text);
    if (box.Size() != expected)
        return {};
    QImage image = Canvas(box.Size(), ratio, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    box.Draw(painter, Corner);
    return image;
}

// Takes Canvas's margin off again, with rounding that undoes the rounding there. At ratio 1.5 a
// box 101 wide makes an image of 109 * 1.5 = 163.5, rounded to 164 pixels; 164 / 1.5 rounds back
// to 109, and less 8 that is 101.
QSize BoxSize(const QImage &drawnByQt) {
    return drawnByQt.deviceIndependentSize().toSize() - QSize(8, 8);
}

// The picture's rows replace the number 183 and cut the text at its line breaks, so both have to
// stay if the wording changes.
const char *const ThreeLines =
    "Proužky po λD/d = 10,9 mm, 1. řád v x = 10,9 mm\nNejvyšší řád m = 183 (m < d/λ)\n"
    "N_F = 2,5·10⁻⁷: Fraunhoferova aproximace platí";

} // namespace

// A box lays its text out once and draws it later: the same size and pixels as QPainter's
// own layout of the text, for one line and several, at device pixel ratios 1, 1.5 and 2. Kept
// as a picture and given a new text, it repaints the lines that changed in the picture, and a
// copy of the picture gives the pixels QPainter draws for the new text.
class ChartTextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsQPainter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("ratio");
        for (const double ratio : {1.0, 1.5, 2.0}) {
            // The ratio becomes part of the row's name, so that each combination can be told apart
            // in a failure report.
            const QByteArray at = " at " + QByteArray::number(ratio);
            QTest::newRow("one line" + at)
                << QString::fromUtf8("kresleno přesně po pixelech") << ratio;
            QTest::newRow("three lines" + at) << QString::fromUtf8(ThreeLines) << ratio;
            QTest::newRow("empty line between" + at) << QString("A\n\nB") << ratio;
        }
    }
    void samePixelsAsQPainter() {
        QFETCH(QString, text);
        QFETCH(double, ratio);
        const QFont font = ChartFont();
        const QImage expected = DrawnByQt(font, text, ratio);
        const QImage drawn = DrawnByBox(font, text, ratio, BoxSize(expected));
        QVERIFY2(!drawn.isNull(), "the box's size differs from QPainter's measure");
        QCOMPARE(drawn, expected);
    }

    void pictureSamePixelsAsQPainter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QImage::Format>("format");
        const QString three = QString::fromUtf8(ThreeLines);
        QString changed = three, grown = three, added = three, swapped = three.section('\n', 1, 1);
        // The same number of characters with one digit exchanged; the next variant adds a digit,
        // which moves the rest of the line.
        changed.replace("183", "182");
        grown.replace("183", "1830");
        // Inserted just before the second line break. As the new text brings its own leading
        // break, it becomes the third of four lines.
        added.insert(three.indexOf('\n', three.indexOf('\n') + 1),
                     QString::fromUtf8("\nChybí řády ±10"));
        // The first two lines change places and the third stays where it was.
        swapped += '\n' + three.section('\n', 0, 0) + '\n' + three.section('\n', 2, 2);
        for (const double ratio : {1.0, 2.0}) {
            for (const QImage::Format format :
                 {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
                const QByteArray at = " at " + QByteArray::number(ratio) +
                                      (format == QImage::Format_RGB32 ? " RGB32" : "");
                QTest::newRow("a number changed" + at) << three << changed << ratio << format;
                QTest::newRow("a number grew" + at) << three << grown << ratio << format;
                // Exchanging V for W can also shift the unchanged letters beside it, so repainting
                // the new letter alone would not be enough. The second line stays the same.
                QTest::newRow("a kerned pair changed" + at)
                    << QString("LAVA\nTo") << QString("LAWA\nTo") << ratio << format;
                QTest::newRow("a line added" + at) << three << added << ratio << format;
                QTest::newRow("a line removed" + at) << added << three << ratio << format;
                QTest::newRow("lines swapped" + at) << three << swapped << ratio << format;
                QTest::newRow("the same text" + at) << three << three << ratio << format;
                // Leaves out the first line, so the lines that remain all move up by one.
                QTest::newRow("narrower" + at)
                    << three << three.section('\n', 1) << ratio << format;
                QTest::newRow("an empty line" + at)
                    << QString("A\nB") << QString("A\n\nB") << ratio << format;
            }
        }
    }
    void pictureSamePixelsAsQPainter() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(double, ratio);
        QFETCH(QImage::Format, format);
        const QFont font = ChartFont();
        TTextBox box(font, before);
        TTextBoxPicture picture;
        const QImage expectedBefore = DrawnByQt(font, before, ratio, format);
        QImage drawn = Canvas(BoxSize(expectedBefore), ratio, format);
        QPainter painter(&drawn);
        // Even the first Draw of a new picture must end in a copy, not only the later ones.
        QVERIFY2(picture.Draw(painter, Corner, box), "drawn instead of copied");
        // The painter has to let go of the image before it is compared, and before a new canvas is
        // assigned to it below.
        painter.end();
        QCOMPARE(drawn, expectedBefore);

        // SetText changes the box and its result tells the picture what to repaint, so it has to
        // run between the two draws.
        picture.Repaint(box.SetText(after));
        const QImage expected = DrawnByQt(font, after, ratio, format);
        QCOMPARE(box.Size(), BoxSize(expected));
        // A new canvas, since the box may have another size now and remains of the old text would
        // hide a faulty copy.
        drawn = Canvas(box.Size(), ratio, format);
        painter.begin(&drawn);
        QVERIFY2(picture.Draw(painter, Corner, box), "drawn instead of copied");
        painter.end();
        QCOMPARE(drawn, expected);
    }

    // At a fractional device pixel ratio, or blended, the box is drawn, as QPainter draws it.
    void pictureDrawnWhereACopyDiffers_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("opacity");
        QTest::newRow("ratio 1.5") << 1.5 << 1.0;
        QTest::newRow("translucent") << 1.0 << 0.5;
    }
    void pictureDrawnWhereACopyDiffers() {
        QFETCH(double, ratio);
        QFETCH(double, opacity);
        const QFont font = ChartFont();
        const QString text = QString::fromUtf8(ThreeLines);
        const TTextBox box(font, text);
        TTextBoxPicture picture;
        // One pixel larger because the box is drawn one pixel further in. At ratio 1.5 its corner
        // at 5 falls on device pixel 7.5, between two pixels, while the usual 4 would fall on 6
        // exactly.
        QImage expected =
            Canvas(box.Size() + QSize(1, 1), ratio, QImage::Format_ARGB32_Premultiplied);
        // Copied while the canvas is still blank, so both drawings start from the same yellow.
        QImage drawn = expected;
        QPainter painter(&expected);
        painter.setOpacity(opacity);
        box.Draw(painter, Corner + QPoint(1, 1));
        painter.end();
        painter.begin(&drawn);
        // Beginning to paint resets the painter's settings, so the opacity has to be given a
        // second time.
        painter.setOpacity(opacity);
        // A false result alone is not enough: the comparison below checks that the box was drawn
        // all the same.
        QVERIFY(!picture.Draw(painter, Corner + QPoint(1, 1), box));
        painter.end();
        QCOMPARE(drawn, expected);
    }
};

REGISTER_TEST(ChartTextBoxTest);
#include "ChartTextBoxTest.moc"
