#pragma once
// A few lines of text on a white box with a grey border, as the chart's notes and cursor
// labels are drawn over the curves.
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// The box's size for the text, its lines separated by '\n'.
QSize TextBoxSize(const QFont &font, const QString &text);

// The box, of TextBoxSize's size for the text.
void DrawTextBox(QPainter &painter, const QFont &font, const QRect &box, const QString &text);
