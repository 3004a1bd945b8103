#pragma once
// A few lines of text on a white box with a grey border, as the chart's notes and cursor
// labels are drawn over the curves. The text is laid out once, when the box is made (shaping
// the text costs more than drawing it), and drawn as QPainter::drawText draws it into the
// box's inner rectangle, aligned left.
#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QPainter;
class QPaintDevice;

class TTextBox {
public:
    // Lines separated by '\n'. Laid out for the screen, or for device where given (a vector
    // picture lays text out in its own resolution).
    TTextBox(const QFont &font, const QString &text, QPaintDevice *device = nullptr);
    TTextBox(const TTextBox &) = delete;
    TTextBox &operator=(const TTextBox &) = delete;

    QSize Size() const { return size_; }
    void Draw(QPainter &painter, QPoint topLeft) const;

private:
    QTextLayout layout_;
    QSize size_;
};
