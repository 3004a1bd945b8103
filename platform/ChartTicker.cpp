#include "ChartTicker.h"

#include "ChartAxisLimits.h"
#include "FormatSettings.h"
#include "NumberText.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {

// Empty space between neighbouring labels, in pixels of the axis.
constexpr double LabelGap = 6.0;

// The next tick step above `step` among 1, 2, 2.5 and 5 times a power of ten.
double NextNiceStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        const double nice = mantissa * power;
        if (nice > step * (1 + 1e-9))
            return nice;
    }
    return 20.0 * power;
}

} // namespace

// Two units of the last digit: ticks that far apart still differ after rounding to 15 digits.
double TChartTicker::getTickStep(const QCPRange &range) {
    const int length = AxisLength();
    const QFont font = axis_ ? axis_->tickLabelFont() : QFont();
    const char separator = FormatSettings.DecimalSeparator;
    if (chosen_.length == length && chosen_.range == range && chosen_.font == font &&
        chosen_.separator == separator)
        return chosen_.step;
    double step = std::max(QCPAxisTicker::getTickStep(range),
                           2 * LabelResolution(range.lower, range.upper));
    // A step beyond the range leaves one tick at most: nothing left to overlap.
    while (std::isfinite(step) && step < range.size() && !LabelsFit(range, step, length))
        step = NextNiceStep(step);
    chosen_ = {range, length, font, separator, step};
    return step;
}

int TChartTicker::AxisLength() const {
    if (!axis_)
        return 0;
    return axis_->orientation() == Qt::Horizontal ? axis_->axisRect()->width()
                                                  : axis_->axisRect()->height();
}

bool TChartTicker::LabelsFit(const QCPRange &range, double step, int length) const {
    if (length <= 0)
        return true; // no axis, or not laid out yet
    const double first = std::ceil(range.lower / step);
    const double last = std::floor(range.upper / step);
    if (last - first > length) // more ticks than pixels
        return false;
    const QFontMetrics metrics(axis_->tickLabelFont());
    // Stacked labels take their line height each; side by side, the widest label's width.
    double widest = metrics.height();
    if (axis_->orientation() == Qt::Horizontal) {
        widest = 0.0;
        for (double k = first; k <= last; ++k) {
            const QString label = QString::fromStdString(FloatToStr(k * step));
            widest = std::max(widest, double(metrics.horizontalAdvance(label)));
        }
    }
    return step / range.size() * length >= widest + LabelGap;
}

QString TChartTicker::getTickLabel(double tick, const QLocale &, QChar, int) {
    return QString::fromStdString(FloatToStr(tick));
}
