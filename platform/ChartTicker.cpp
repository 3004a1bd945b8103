#include "ChartTicker.h"

#include "ChartAxisLimits.h"
#include "NumberText.h"

#include <algorithm>

// Two units of the last digit: ticks that far apart still differ after rounding to 15 digits.
double TChartTicker::getTickStep(const QCPRange &range) {
    return std::max(QCPAxisTicker::getTickStep(range),
                    2 * LabelResolution(range.lower, range.upper));
}

QString TChartTicker::getTickLabel(double tick, const QLocale &, QChar, int) {
    return QString::fromStdString(FloatToStr(tick));
}
