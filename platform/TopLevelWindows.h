#pragma once
// What the program's top-level windows share: the fixed dialog border, the background and the
// placement on the screen when they are first shown.
#include <QRect>
#include <QSize>
#include <Qt>

class QWidget;

// A fixed dialog border with the close box only: no resizing, no minimise or maximise.
inline constexpr Qt::WindowFlags FixedDialogBorder =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// Fills the window's background with the desktop's button face colour (clBtnFace).
void SetButtonFaceBackground(QWidget *window);

// Where a window frame of `frame` goes in a screen's available area: no larger than the area
// (nor smaller than `minimumFrame`), centred in it, and moved in where it is larger still, so
// that its top-left corner with the title bar stays on the screen.
QRect FittedFrame(const QSize &frame, const QSize &minimumFrame, const QRect &available);

// On the window's first showing, places its whole frame, title bar included, inside the
// available area of its screen by FittedFrame, shrinking the window if it must. The frame
// is taken from the platform once it knows it, and until then from another framed window
// of the program; the position is corrected when the real frame turns out different.
void PlaceOnFirstShow(QWidget *window);
