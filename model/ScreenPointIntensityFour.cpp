// The screen's four-wide loop, built for AVX2 and FMA (this unit only) and called only where
// the processor has both.
#include "ScreenPointIntensityBody.h"
#include "VectorFourWide.h"

void AddScreenLineIntensitiesFourWide(const TScreenRun &run, double M, const TScreenLine *lines,
                                      std::size_t lineCount, std::size_t channels) {
    AddScreenLinesOfWidth<TFourWide>(run, M, lines, lineCount, channels);
}
