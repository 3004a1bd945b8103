#include "AutoSizeLabel.h"
#include "TestRegistry.h"

#include <QTest>

namespace {

// The size a plain label takes for the text in the font, as adjustSize gives it.
QSize AdjustedSize(const QString &text, const QFont &font) {
    QLabel label;
    label.setFont(font);
    label.setText(text);
    label.adjustSize();
    return label.size();
}

QFont Larger(QFont font) {
    font.setPointSizeF(font.pointSizeF() * 2);
    return font;
}

} // namespace

class AutoSizeLabelTest : public QObject {
    Q_OBJECT

private slots:
    // Texts set again, after others, take the size they took the first time; a new font or a
    // style sheet changes the sizes kept.
    void takesTheSizeOfEachText() {
        TAutoSizeLabel label;
        const QStringList texts{"546", "1 000", "5", "546", "0,101", "5"};
        for (const QString &text : texts) {
            label.SetTextAndFit(text);
            QCOMPARE(label.size(), AdjustedSize(text, label.font()));
            QCOMPARE(label.text(), text);
        }
        label.setFont(Larger(label.font()));
        for (const QString &text : texts) {
            label.SetTextAndFit(text);
            QCOMPARE(label.size(), AdjustedSize(text, label.font()));
        }
        label.setStyleSheet("QLabel { padding: 7px }");
        label.SetTextAndFit("546");
        QLabel styled;
        styled.setFont(label.font());
        styled.setStyleSheet(label.styleSheet());
        styled.setText("546");
        styled.adjustSize();
        QCOMPARE(label.size(), styled.size());
    }
};

REGISTER_TEST(AutoSizeLabelTest);
#include "AutoSizeLabelTest.moc"
