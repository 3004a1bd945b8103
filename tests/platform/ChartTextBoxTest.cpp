#include "ChartTextBox.h"
#include "DesignFonts.h"
#include "TestRegistry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

namespace {

// The box as QPainter lays its text out itself: the text measured and drawn by rectangle.
QImage DrawnByQt(const QFont &font, const QString &text, double ratio) {
    const QRect textRect =
        QFontMetrics(font).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text);
    const QSize size = textRect.size() + QSize(6, 6);
    QImage image((QSizeF(size + QSize(8, 8)) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::yellow);
    QPainter painter(&image);
    const QRect box(QPoint(4, 4), size);
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(Qt::white);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(3, 3, -3, -3), Qt::AlignLeft, text);
    return image;
}

QImage DrawnByBox(const QFont &font, const QString &text, double ratio, QSize expected) {
    const TTextBox box(font, text);
    if (box.Size() != expected)
        return {};
    QImage image((QSizeF(box.Size() + QSize(8, 8)) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::yellow);
    QPainter painter(&image);
    box.Draw(painter, QPoint(4, 4));
    return image;
}

} // namespace

// A box lays its text out once and draws it later: the same size and pixels as QPainter's
// own layout of the text, for one line and several, at device pixel ratios 1, 1.5 and 2.
class ChartTextBoxTest : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsQPainter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("ratio");
        const QString lines = QString::fromUtf8(
            "Proužky po λD/d = 10,9 mm, 1. řád v x = 10,9 mm\nNejvyšší řád m = 183 (m < d/λ)\n"
            "N_F = 2,5·10⁻⁷: Fraunhoferova aproximace platí");
        for (const double ratio : {1.0, 1.5, 2.0}) {
            const QByteArray at = " at " + QByteArray::number(ratio);
            QTest::newRow("one line" + at) << QString::fromUtf8("kresleno přesně po pixelech") << ratio;
            QTest::newRow("three lines" + at) << lines << ratio;
            QTest::newRow("empty line between" + at) << QString("A\n\nB") << ratio;
        }
    }
    void samePixelsAsQPainter() {
        QFETCH(QString, text);
        QFETCH(double, ratio);
        const QFont font = ChartFont();
        const QImage expected = DrawnByQt(font, text, ratio);
        const QImage drawn = DrawnByBox(font, text, ratio, expected.deviceIndependentSize().toSize() - QSize(8, 8));
        QVERIFY2(!drawn.isNull(), "the box's size differs from QPainter's measure");
        QCOMPARE(drawn, expected);
    }
};

REGISTER_TEST(ChartTextBoxTest);
#include "ChartTextBoxTest.moc"
