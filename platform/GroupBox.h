#pragma once
// A group box drawn the classic way: an etched frame whose top line runs through the middle
// of the caption, the caption near the left end of that line. Children are placed from the
// box's top edge, so a control 16 px down sits clear below the line.
#include <QGroupBox>

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(const QString &caption, QWidget *parent = nullptr);

    // The frame's outer rectangle: the top line half the caption's height down.
    QRect FrameRect() const;
    // Where the caption is drawn, with the gap it leaves in the frame line.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
