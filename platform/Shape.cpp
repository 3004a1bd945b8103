/*
 * Paints a widget as one outlined rectangle and asks for a repaint when its colour changes.
 */
#include "Shape.h"

#include "ColorConversion.h"
#include "Colors.h"

#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent), brushColor_(clWhite) {}

void TShape::SetBrushColor(TColor color) {
    if (color == brushColor_)
        return;
    brushColor_ = color;
    update();
}

void TShape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ToQColor(brushColor_));
    // The outline reaches one pixel past the rectangle's right and bottom: a width of 100 is drawn
    // as 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
