#pragma once
// The value range an axis shows, and the automatic range that spans the data exactly.

struct ChartRange {
    double lower = 0.0;
    double upper = 1.0;
};

inline bool operator==(const ChartRange &a, const ChartRange &b) {
    return a.lower == b.lower && a.upper == b.upper;
}

// Running minimum and maximum of a set of values; empty until the first value is added.
struct ChartExtent {
    double minimum = 0.0;
    double maximum = 0.0;
    bool empty = true;

    void Include(double value);
    void Include(const ChartExtent &other);
};

// The automatic axis range: exactly minimum..maximum of the data, no margin. Without data
// (or with non-finite data) the previous range stays; a single value gets a small range
// centred on it, since an axis cannot span nothing.
ChartRange AutomaticAxisRange(const ChartExtent &data, const ChartRange &previous);
