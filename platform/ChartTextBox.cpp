/*
 * Lays out text in a padded, bordered box and reports which part of the box a new text changes, so
 * that a caller can repaint only that part.
 */
#include "ChartTextBox.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int Padding = 3; // between the box's edge and the text

} // namespace

TTextBox::TTextBox(const QFont &font, const QString &text, QPaintDevice *device)
    : font_(font), device_(device), lines_(font, device) {
    SetText(text);
}

QRect TTextBox::SetText(const QString &text) {
    const QSize before = size_;
    const QRectF changed = lines_.SetText(text);
    QSizeF size = lines_.Size();
    // An empty text still keeps the height of one line.
    if (text.isEmpty())
        size.setHeight(QFontMetricsF(font_, device_).height());
    size_ =
        QRectF(QPointF(0.0, 0.0), size).toAlignedRect().size() + QSize(2 * Padding, 2 * Padding);
    const QRect whole(QPoint(0, 0), size_);
    // A new size moves the border, so the whole box counts as changed.
    if (size_ != before)
        return whole;
    if (changed.isNull())
        return {};
    return whole & changed.translated(Padding, Padding).toAlignedRect();
}

void TTextBox::Draw(QPainter &painter, QPoint topLeft, const QRect &part) const {
    painter.save();
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(Qt::white);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence the
    // reduction to stay within size_.
    painter.drawRect(QRect(topLeft, size_).adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    lines_.Draw(painter, QPointF(topLeft + QPoint(Padding, Padding)), QRectF(part));
    painter.restore();
}
