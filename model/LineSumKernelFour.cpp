// The four-wide loop, built for AVX2 and FMA (this unit only) and called only where the
// processor has both.
#include "LineSumKernelBody.h"
#include "VectorFourWide.h"

void AddLineIntensitiesFourWide(const TPointRun &points, double M, const TLineFactor *lines,
                                std::size_t lineCount) {
    AddLinesBody<TFourWide>(points, M, lines, lineCount);
}
