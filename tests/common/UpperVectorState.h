#pragma once
// For the tests of the vector-state guard (VectorState.h): whether the upper halves of the AVX
// registers are in use (XINUSE, bit 2 of xgetbv with ecx = 1), and an AVX instruction that
// puts them in use. Where the processor cannot report that state, CanTellUpperVectorState()
// is false and the tests skip.
#include <cstdint>

#if defined(__x86_64__)
#include <cpuid.h>

inline bool CanTellUpperVectorState() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX))
        return false;
    return __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & (1u << 2)) != 0;
}

inline bool UpperVectorStateInUse() {
    std::uint32_t low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low >> 2) & 1;
}

// Plain inline assembly: a function compiled for AVX would end with a vzeroupper of its own.
// Only where CanTellUpperVectorState(), which implies AVX.
inline void PutUpperVectorStateInUse() {
    asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
}
#else
inline bool CanTellUpperVectorState() { return false; }
inline bool UpperVectorStateInUse() { return false; }
inline void PutUpperVectorStateInUse() {}
#endif
