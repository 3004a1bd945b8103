#pragma once
// Axis tick labels in the program's number format (FloatToStr), so that they use
// FormatSettings.DecimalSeparator as it is when the axis is drawn.
#include <qcustomplot.h>

class ChartTicker : public QCPAxisTicker {
protected:
    QString getTickLabel(double tick, const QLocale &locale, QChar formatChar,
                         int precision) override;
};
