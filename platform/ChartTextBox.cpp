#include "ChartTextBox.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int Padding = 3; // between the box's edge and the text

} // namespace

QSize TextBoxSize(const QFont &font, const QString &text) {
    const QFontMetrics metrics(font);
    const QRect textRect = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text);
    return textRect.size() + QSize(2 * Padding, 2 * Padding);
}

void DrawTextBox(QPainter &painter, const QFont &font, const QRect &box, const QString &text) {
    painter.save();
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(Qt::white);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(Padding, Padding, -Padding, -Padding), Qt::AlignLeft, text);
    painter.restore();
}
