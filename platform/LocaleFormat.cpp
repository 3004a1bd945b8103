/*
 * Takes the system's decimal point if it is one ASCII character, which fits a char, otherwise '.'.
 */
#include "LocaleFormat.h"

#include "FormatSettings.h"

#include <QLocale>

void InitFormatSettingsFromLocale() {
    const QString point = QLocale::system().decimalPoint();
    const bool single = point.size() == 1 && point[0].unicode() < 0x80;
    FormatSettings.DecimalSeparator = single ? static_cast<char>(point[0].unicode()) : '.';
}
