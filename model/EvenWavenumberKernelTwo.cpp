// The two-wide recurrence: SSE2, part of the x86-64 baseline.
#include "EvenWavenumberKernelBody.h"
#include "VectorTwoWide.h"

void AddEvenWavenumberTwoWide(const TPointRun &points, const TApertureRow &row,
                              const TEvenLines &lines) {
    AddEvenWavenumberBody<TTwoWide>(points, row, lines);
}
