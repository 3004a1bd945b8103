#pragma once
// The fonts of the window designs and of the charts, mapped to the fonts available here:
// Liberation Sans has the metrics of Arial and stands in for both Arial and MS Sans Serif.
#include <QFont>

// A window's font; where Liberation Sans is missing, the desktop's sans-serif font.
QFont DesignFont(int pixelSize, bool bold = false);

// The charts' axis font, 11 px; where Liberation Sans is missing, DejaVu Sans. Built on the
// application's font, whose weight and style hint it keeps.
QFont ChartFont();

// The font at `factor` times its size, pixel sizes rounded to whole pixels.
QFont ScaledFont(const QFont &font, double factor);
