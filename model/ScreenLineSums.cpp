/*
 * Chooses the kernel for a set of lines once, at construction, so that Add, called for run after
 * run, only has to follow the choice.
 */
#include "ScreenLineSums.h"

#include "EvenWavenumberLines.h"

namespace {

// Empty if the kernel does not take this number of apertures or the wavenumbers, in the lines'
// order, are not evenly spaced; Add then falls back to the kernel for separate lines.
std::optional<TEvenScreenLines> EvenLinesOf(const TSetup &setup,
                                            const std::vector<TScreenLine> &lines) {
    if (!KernelTakesApertureCount(setup.M))
        return std::nullopt;
    std::vector<double> wavenumbers;
    wavenumbers.reserve(lines.size());
    for (const TScreenLine &line : lines)
        wavenumbers.push_back(line.k);
    const std::optional<TEvenWavenumbers> even = EvenWavenumbers(wavenumbers);
    if (!even)
        return std::nullopt;
    return EvenScreenLines(even->firstK, even->stepK, lines, setup.M);
}

} // namespace

TScreenLineSums::TScreenLineSums(const TSetup &setup, const std::vector<TScreenLine> &screenLines)
    : lines(screenLines), row{setup.M, setup.d, setup.p},
      evenLines(EvenLinesOf(setup, screenLines)) {}

void TScreenLineSums::Add(TVectorWidth width, const TScreenRun &run, std::size_t channels) const {
    if (evenLines)
        AddEvenWavenumberScreenIntensities(width, run, row, *evenLines, channels);
    else
        AddScreenLineIntensities(width, run, row.M, lines.data(), lines.size(), channels);
}
