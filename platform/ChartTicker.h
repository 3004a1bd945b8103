#pragma once
// Axis tick labels in the program's number format (FloatToStr), so that they use
// FormatSettings.DecimalSeparator as it is when the axis is drawn. The tick step never falls
// below two units of the labels' last digit, so neighbouring labels always differ.
#include <qcustomplot.h>

class TChartTicker : public QCPAxisTicker {
protected:
    double getTickStep(const QCPRange &range) override;
    QString getTickLabel(double tick, const QLocale &locale, QChar formatChar,
                         int precision) override;
};
