#include "ChartTicker.h"

#include "NumberText.h"

QString ChartTicker::getTickLabel(double tick, const QLocale &, QChar, int) {
    return QString::fromStdString(FloatToStr(tick));
}
