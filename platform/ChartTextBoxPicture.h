#pragma once
// A text box kept as a picture in the device pixels it is painted in: a paint copies the
// picture instead of drawing the text's glyphs again, and a new text repaints only the part of
// the picture it changed. The copy gives the pixels drawing the box gives wherever the
// picture's pixels fall on the device's pixels one to one: a raster painter on a 32-bit image
// (a widget's backing store, a pixmap, an image), scaled by a whole number alike both ways,
// drawing opaque. Anywhere else (a fractional device pixel ratio among them) the box is drawn.
// The text stays inside the box.
#include <QImage>
#include <QPainter>
#include <QRect>

class TTextBox;

class TTextBoxPicture {
public:
    // The box changed in this part (from its top left corner), or as a whole.
    void Repaint(const QRect &part) { stale_ |= part; }
    void RepaintAll() { image_ = QImage(); }

    // True where the box was copied from the picture, false where it was drawn.
    bool Draw(QPainter &painter, QPoint topLeft, const TTextBox &box);

private:
    bool Matches(const QPainter &painter, double ratio, const TTextBox &box) const;
    void Update(const QPainter &painter, double ratio, const TTextBox &box);

    QImage image_;
    QPainter::RenderHints hints_;
    QRect stale_; // of the box, to be drawn anew
};
