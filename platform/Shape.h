#pragma once
// A filled rectangle with a black outline; the brush colour may be a system colour, which is
// resolved each time the shape is painted.
#include "ColorType.h"

#include <QWidget>

class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget *parent = nullptr);

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor brushColor_;
};
