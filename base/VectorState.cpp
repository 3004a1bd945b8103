/*
 * Queries the processor for AVX once, on first call, and guards vzeroupper by the answer.
 */
#include "VectorState.h"

#if defined(__x86_64__) || defined(__i386__)

namespace {

bool ProcessorHasAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

} // namespace

void ClearUpperVectorState() {
    static const bool hasAvx = ProcessorHasAvx();
    // Without AVX, this instruction faults as illegal.
    if (hasAvx)
        asm volatile("vzeroupper");
}

#else

void ClearUpperVectorState() {}

#endif
