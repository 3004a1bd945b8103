// The screen's two-wide loop: SSE2, part of the x86-64 baseline.
#include "ScreenPointIntensityBody.h"
#include "VectorTwoWide.h"

void AddScreenLineIntensitiesTwoWide(const TScreenRun &run, double M, const TScreenLine *lines,
                                     std::size_t lineCount, std::size_t channels) {
    AddScreenLinesOfWidth<TTwoWide>(run, M, lines, lineCount, channels);
}
