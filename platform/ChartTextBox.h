#pragma once
// A few lines of text on a white box with a grey border, as the chart's notes and cursor
// labels are drawn over the curves. The text is laid out when it is given (shaping the text
// costs more than drawing it), a new text only in the lines that changed, and drawn as
// QPainter::drawText draws it into the box's inner rectangle, aligned left.
#include "ChartTextLines.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QPaintDevice;

class TTextBox {
public:
    // Lines separated by '\n'. Laid out for the screen, or for device where given (a vector
    // picture lays text out in its own resolution).
    TTextBox(const QFont &font, const QString &text, QPaintDevice *device = nullptr);
    TTextBox(const TTextBox &) = delete;
    TTextBox &operator=(const TTextBox &) = delete;

    // Gives the part of the box (from its top left corner) whose pixels may have changed:
    // around the lines that changed, the whole box where its size did; empty where none.
    QRect SetText(const QString &text);
    QSize Size() const { return size_; }
    // With a part (painter coordinates), of the text only the lines that may reach into it,
    // the box's edges and fill everywhere (the caller clips).
    void Draw(QPainter &painter, QPoint topLeft, const QRect &part = {}) const;

private:
    QFont font_;
    QPaintDevice *device_;
    TTextLines lines_;
    QSize size_;
};
