#include "ChartTextBox.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Padding = 3; // between the box's edge and the text

// The text as drawText lays it out: '\n' a line break, '\r' and tabs spaces.
QString LayoutText(QString text) {
    for (QChar &c : text) {
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\r' || c == u'\t')
            c = u' ';
    }
    return text;
}

} // namespace

TTextBox::TTextBox(const QFont &font, const QString &text, QPaintDevice *device)
    : layout_(LayoutText(text), font, device) {
    layout_.setCacheEnabled(true);
    // Line by line as drawText does: the font's leading between lines, each line on a whole
    // pixel.
    const qreal leading = QFontMetricsF(layout_.font(), device).leading();
    qreal height = -leading, width = 0.0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(0x01000000);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0.0, height));
        height += line.ascent() + line.descent(); // unrounded, unlike line.height()
        width = std::max(width, line.naturalTextWidth());
    }
    layout_.endLayout();
    if (text.isEmpty())
        height = QFontMetricsF(layout_.font(), device).height();
    size_ = QRectF(0.0, 0.0, width, height).toAlignedRect().size() +
            QSize(2 * Padding, 2 * Padding);
}

void TTextBox::Draw(QPainter &painter, QPoint topLeft) const {
    painter.save();
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(topLeft, size_).adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    layout_.draw(&painter, QPointF(topLeft + QPoint(Padding, Padding)));
    painter.restore();
}
