#pragma once
// Where the device pixels of a picture of the screen lie, in the units of its axes (mm): the
// columns span the horizontal range evenly, the pixels are square, and the rows are centred
// on y = 0 with the middle row (rows / 2, counted from the top) on it, so that this row is the
// curve's line and the rows above and below it mirror each other.
#include "ChartAxisRange.h"

struct TScreenPixelGrid {
    TChartRange x;   // the left and right edges of the picture
    int columns = 0; // device pixels
    int rows = 0;

    double Step() const { return (x.upper - x.lower) / columns; }
    // The centres of a column and of a row (row 0 at the top).
    double ColumnX(int column) const { return x.lower + (column + 0.5) * Step(); }
    int MiddleRow() const { return rows / 2; }
    double RowY(int row) const { return (MiddleRow() - row) * Step(); }
    // The top and bottom edges of the picture.
    TChartRange Y() const {
        return {(MiddleRow() - rows + 0.5) * Step(), (MiddleRow() + 0.5) * Step()};
    }
    bool IsEmpty() const { return columns <= 0 || rows <= 0; }
};

inline bool operator==(const TScreenPixelGrid &a, const TScreenPixelGrid &b) {
    return a.x == b.x && a.columns == b.columns && a.rows == b.rows;
}
