/*
 * Chooses at run time between the two builds of the same loop, each compiled in a unit of its own.
 */
#include "ScreenPointIntensity.h"

void AddScreenLineIntensitiesTwoWide(const TScreenRun &, double, const TScreenLine *, std::size_t,
                                     std::size_t);
void AddScreenLineIntensitiesFourWide(const TScreenRun &, double, const TScreenLine *, std::size_t,
                                      std::size_t);

void AddScreenLineIntensities(TVectorWidth width, const TScreenRun &run, double M,
                              const TScreenLine *lines, std::size_t lineCount,
                              std::size_t channels) {
    // A request for four is not enough: without processor support its instructions would fault.
    // Any other width runs two-wide.
    if (width == TVectorWidth::Four && CanUseVectorWidth(TVectorWidth::Four))
        AddScreenLineIntensitiesFourWide(run, M, lines, lineCount, channels);
    else
        AddScreenLineIntensitiesTwoWide(run, M, lines, lineCount, channels);
}
