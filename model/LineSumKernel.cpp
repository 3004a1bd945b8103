/*
 * Passes a run of points to the four-wide or two-wide body, which adds to the sums already there,
 * so the caller sets their starting values.
 */
#include "LineSumKernel.h"

#include "ProcessorFeatures.h"

void AddLineIntensitiesTwoWide(const TPointRun &, double, const TLineFactor *, std::size_t);
void AddLineIntensitiesFourWide(const TPointRun &, double, const TLineFactor *, std::size_t);

bool CanUseVectorWidth(TVectorWidth width) {
    return width == TVectorWidth::Two || ProcessorHasAvx2AndFma();
}

TVectorWidth WidestVectorWidth() {
    return CanUseVectorWidth(TVectorWidth::Four) ? TVectorWidth::Four : TVectorWidth::Two;
}

void AddLineIntensities(TVectorWidth width, const TPointRun &points, double M,
                        const TLineFactor *lines, std::size_t lineCount) {
    // Four without AVX2 and FMA drops to the two-wide body, which needs no check.
    if (width == TVectorWidth::Four && CanUseVectorWidth(TVectorWidth::Four))
        AddLineIntensitiesFourWide(points, M, lines, lineCount);
    else
        AddLineIntensitiesTwoWide(points, M, lines, lineCount);
}
