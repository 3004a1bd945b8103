#pragma once
// A curve's pattern on a picture's pixel grid: its light's far field (ScreenField.h) at the
// grid's columns and at the rows of y >= 0 (the rows below mirror them), normalised as the
// curve is, by its value at the curve's largest point. Light of one line has one channel, its
// intensity, shown in the line's spectral colour as the fringe strip shows it; light of several
// lines has the tristimulus values X, Y, Z, normalised by Y, shown in its true colour.
#include "LightColour.h"
#include "ScreenField.h"
#include "ScreenPixelGrid.h"

#include <optional>

class TPointWorkers;
struct TCurve;

struct TScreenPattern {
    TScreenPixelGrid grid;
    TScreenGrid points; // the columns' positions and the rows' heights, m
    TScreenField field;
    bool trueColour = false;
    std::optional<TLinearRgb> lineColour; // one line's; none where the eye does not see it

    // The field row of a picture row: the row at the same distance from y = 0.
    std::size_t FieldRow(int pictureRow) const;
};

// Computes in place, so that a pattern of the same grid allocates nothing.
void ComputeScreenPattern(const TCurve &curve, const TScreenPixelGrid &grid,
                          TScreenPattern &pattern, TPointWorkers *workers = nullptr);
