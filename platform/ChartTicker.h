#pragma once
// Axis tick labels in the program's number format (FloatToStr), so that they use
// FormatSettings.DecimalSeparator as it is when the axis is drawn. The tick step never falls
// below two units of the labels' last digit, so neighbouring labels always differ, and it
// grows (through the steps 1, 2, 2.5 and 5 times a power of ten) until the labels, measured
// in the axis's font, fit side by side along the axis with a gap: they never overlap, at any
// zoom or magnitude.
#include <qcustomplot.h>

class TChartTicker : public QCPAxisTicker {
public:
    // The ticker of `axis`, whose length and label font it measures; without an axis the
    // labels are not measured.
    explicit TChartTicker(const QCPAxis *axis = nullptr) : axis_(axis) {}

protected:
    double getTickStep(const QCPRange &range) override;
    QString getTickLabel(double tick, const QLocale &locale, QChar formatChar,
                         int precision) override;

private:
    // The axis's length in pixels, 0 without an axis.
    int AxisLength() const;
    // Whether the labels of the ticks `step` apart fit along an axis `length` pixels long.
    bool LabelsFit(const QCPRange &range, double step, int length) const;

    const QCPAxis *axis_;
    // The last step chosen, and what it was chosen for: the axes are generated at every
    // step of a slider, mostly for the same range.
    struct TChosenStep {
        QCPRange range;
        int length = -1;
        QFont font;
        char separator = 0;
        double step = 0.0;
    };
    TChosenStep chosen_;
};
