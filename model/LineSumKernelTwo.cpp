// The two-wide loop: SSE2, part of the x86-64 baseline.
#include "LineSumKernelBody.h"
#include "VectorTwoWide.h"

void AddLineIntensitiesTwoWide(const TPointRun &points, double M, const TLineFactor *lines,
                               std::size_t lineCount) {
    AddLinesBody<TTwoWide>(points, M, lines, lineCount);
}
