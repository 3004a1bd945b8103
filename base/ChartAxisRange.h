#pragma once
// The value range an axis shows, and the automatic range that spans the data exactly.

#include <algorithm>
#include <cmath>

struct TChartRange {
    double lower = 0.0;
    double upper = 1.0;
};

inline bool operator==(const TChartRange &a, const TChartRange &b) {
    return a.lower == b.lower && a.upper == b.upper;
}

// Running minimum and maximum of a set of values; empty until the first value is added.
struct TChartExtent {
    double minimum = 0.0;
    double maximum = 0.0;
    bool empty = true;

    void Include(double value);
    void Include(const TChartExtent &other);
};

// Inline: every point added to a series passes through the first, every added table through
// the second.
inline void TChartExtent::Include(double value) {
    if (std::isnan(value))
        return;
    if (empty) {
        minimum = maximum = value;
        empty = false;
        return;
    }
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
}

inline void TChartExtent::Include(const TChartExtent &other) {
    if (other.empty)
        return;
    Include(other.minimum);
    Include(other.maximum);
}

// The automatic axis range: exactly minimum..maximum of the data, no margin. Without data
// (or with non-finite data) the previous range stays; a single value gets a small range
// centred on it, since an axis cannot span nothing.
TChartRange AutomaticAxisRange(const TChartExtent &data, const TChartRange &previous);

// The automatic range of a value axis, for data that may be rounding noise around a level:
// as AutomaticAxisRange, except that data that is never negative never gets a negative end.
// All zero, it shows 0..1 (a flat line at 0); flat to within FlatDataFraction of its largest
// value (a constant, or a level that varies only by rounding), 0..largest.
inline constexpr double FlatDataFraction = 1e-9;
TChartRange AutomaticValueRange(const TChartExtent &data, const TChartRange &previous);
