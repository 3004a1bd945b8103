#pragma once
// What the program's top-level windows share: the fixed dialog border and the placement at
// the centre of the screen.
#include <Qt>

class QWidget;

// A fixed dialog border with the close box only: no resizing, no minimise or maximise.
inline constexpr Qt::WindowFlags FixedDialogBorder =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// Places a top-level window at the centre of its screen, frame included where the platform
// already knows the frame.
void CentreOnScreen(QWidget *window);
