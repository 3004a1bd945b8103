#include "ProcessorFeatures.h"

// __builtin_cpu_supports takes a string literal only, hence one body per feature; each asks
// the processor once.
#if defined(__x86_64__)

bool ProcessorHasAvx2AndFma() {
    static const bool has =
        (__builtin_cpu_init(), __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"));
    return has;
}

bool ProcessorHasAvx512f() {
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx512f"));
    return has;
}

bool ProcessorHasFma() {
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("fma"));
    return has;
}

#else

bool ProcessorHasAvx2AndFma() {
    return false;
}

bool ProcessorHasAvx512f() {
    return false;
}

bool ProcessorHasFma() {
    return false;
}

#endif
