#pragma once
// The value ranges a chart axis can show. QCustomPlot ignores a range whose ends or span
// reach 1e250, whose span is 1e-280 or less, or whose ends have an infinite ratio; the tick
// labels (FloatToStr, 15 significant digits) can only tell steps apart that cover units of
// their last digit.

// Largest magnitude of an axis end (exclusive): half of QCustomPlot's limit, so that two
// curves held side by side still span less than that limit.
constexpr double AxisValueLimit = 5e249;
// Narrowest span QCustomPlot accepts (exclusive).
constexpr double AxisSpanMinimum = 1e-280;
// A span must cover at least this many units of the labels' last digit.
constexpr double LabelUnitsAcrossAxis = 10;

// One unit of the 15th significant digit of the larger magnitude of the two ends; 0 when
// both ends are 0.
double LabelResolution(double lower, double upper);

// True when an axis can span lower..upper (lower < upper) with tick labels that tell its
// steps apart.
bool AxisRangeShowable(double lower, double upper);
