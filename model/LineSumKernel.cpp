#include "LineSumKernel.h"

void AddLineIntensitiesTwoWide(const TPointRun &, double, const TLineFactor *, std::size_t);
void AddLineIntensitiesFourWide(const TPointRun &, double, const TLineFactor *, std::size_t);

namespace {

bool ProcessorHasAvx2AndFma() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

} // namespace

bool CanUseVectorWidth(TVectorWidth width) {
    static const bool four = ProcessorHasAvx2AndFma();
    return width == TVectorWidth::Two || four;
}

TVectorWidth WidestVectorWidth() {
    return CanUseVectorWidth(TVectorWidth::Four) ? TVectorWidth::Four : TVectorWidth::Two;
}

void AddLineIntensities(TVectorWidth width, const TPointRun &points, double M,
                        const TLineFactor *lines, std::size_t lineCount) {
    if (width == TVectorWidth::Four && CanUseVectorWidth(TVectorWidth::Four))
        AddLineIntensitiesFourWide(points, M, lines, lineCount);
    else
        AddLineIntensitiesTwoWide(points, M, lines, lineCount);
}
