#pragma once
// The X11 desktop's frame for a window not shown yet, so that it can be placed frame and all
// before it appears.
#include <QMargins>

class QWidget;

// Asks the window manager which frame it will give `window` (the frame extents request)
// and waits briefly for the answer. In device pixels; none when the program does not run
// on X11 or the window manager does not answer.
QMargins RequestFrameExtents(QWidget *window);
