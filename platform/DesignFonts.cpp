/*
 * Builds fonts sized in pixels around one family, and rescales a font in the unit it was set in.
 */
#include "DesignFonts.h"

#include <QStringList>
#include <cmath>

namespace {

QString StandInFamily() {
    return QStringLiteral("Liberation Sans");
}

} // namespace

QFont DesignFont(int pixelSize, bool bold) {
    QFont font(StandInFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont ChartFont() {
    QFont font;
    font.setFamilies({StandInFamily(), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

QFont ScaledFont(const QFont &font, double factor) {
    QFont scaled = font;
    // pixelSize() is -1 for a font sized in points; 11 px at 1.5 is 16.5, rounded to 17.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
    else
        scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}
