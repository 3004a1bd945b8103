// The screen's two-wide recurrence: SSE2, part of the x86-64 baseline.
#include "EvenWavenumberScreenBody.h"
#include "VectorTwoWide.h"

void AddEvenWavenumberScreenTwoWide(const TScreenRun &run, const TApertureRow &row,
                                    const TEvenScreenLines &lines, std::size_t channels) {
    AddEvenWavenumberScreenBody<TTwoWide>(run, row, lines, channels);
}
