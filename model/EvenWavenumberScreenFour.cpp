// The screen's four-wide recurrence, built for AVX2 and FMA (this unit only) and called only
// where the processor has both.
#include "EvenWavenumberScreenBody.h"
#include "VectorFourWide.h"

void AddEvenWavenumberScreenFourWide(const TScreenRun &run, const TApertureRow &row,
                                     const TEvenScreenLines &lines, std::size_t channels) {
    AddEvenWavenumberScreenBody<TFourWide>(run, row, lines, channels);
}
