#include "DesignFonts.h"

#include <QStringList>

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
