#pragma once
// The fonts of the window designs, mapped to the fonts available here: Liberation Sans has
// the metrics of Arial and stands in for both Arial and MS Sans Serif.
#include <QFont>

inline QFont DesignFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
