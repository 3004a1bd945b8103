#include "GroupBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace {

constexpr int CaptionLeft = 8; // the caption's gap starts this far from the frame's left end
constexpr int CaptionPadding = 2;
// The etched frame: a line of lineWidth 1 drawn sunken, and one raised inside it.
constexpr int FrameLineWidth = 1;
constexpr int FrameWidth = 2 * FrameLineWidth;

} // namespace

TGroupBox::TGroupBox(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

QRect TGroupBox::FrameRect() const {
    return rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
}

QRect TGroupBox::CaptionRect() const {
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(title()) + 2 * CaptionPadding;
    return QRect(CaptionLeft, 0, width, metrics.height());
}

void TGroupBox::paintEvent(QPaintEvent *event) {
    // Behind a child well inside the frame (a slider's handle, a value) the box draws nothing.
    const QRect inside = FrameRect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    if (inside.contains(event->rect()))
        return;
    QPainter painter(this);
    if (event->rect().top() >= fontMetrics().height()) {
        // Below the caption, behind a child next to the frame: the caption need not be laid
        // out again.
        qDrawShadeRect(&painter, FrameRect(), palette(), true, FrameLineWidth, 0);
        return;
    }
    const QRect caption = CaptionRect();
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    qDrawShadeRect(&painter, FrameRect(), palette(), true, FrameLineWidth, 0);
    painter.setClipping(false);
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}
