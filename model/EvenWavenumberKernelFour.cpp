// The four-wide recurrence, built for AVX2 and FMA (this unit only) and called only where the
// processor has both. Its steps fuse multiply and add: one rounding fewer per step.
#include "EvenWavenumberKernelBody.h"
#include "VectorFourWide.h"

void AddEvenWavenumberFourWide(const TPointRun &points, const TApertureRow &row,
                               const TEvenLines &lines) {
    AddEvenWavenumberBody<TFourWide>(points, row, lines);
}
