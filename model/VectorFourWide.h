#pragma once
// Four doubles at a time: AVX2 and FMA, with SLEEF's sines (1 and 3.5 ulp). Included only by
// the units built with -mavx2 -mfma, whose loops run only where the processor has both.
// Internal linkage: a unit built for AVX2 must not hand an inline function to the rest of the
// program.
#include <cstddef>
#include <immintrin.h>
#include <sleef.h>

namespace {

struct TFourWide {
    using T = __m256d;
    static constexpr std::size_t Width = 4;
    static T Set(double v) { return _mm256_set1_pd(v); }
    static T Load(const double *p) { return _mm256_loadu_pd(p); }
    static void Store(double *p, T v) { _mm256_storeu_pd(p, v); }
    static T Add(T a, T b) { return _mm256_add_pd(a, b); }
    static T Sub(T a, T b) { return _mm256_sub_pd(a, b); }
    static T Mul(T a, T b) { return _mm256_mul_pd(a, b); }
    static T Div(T a, T b) { return _mm256_div_pd(a, b); }
    static T Sqrt(T v) { return _mm256_sqrt_pd(v); }
    static T Equal(T a, T b) { return _mm256_cmp_pd(a, b, _CMP_EQ_OQ); }
    static T Or(T a, T b) { return _mm256_or_pd(a, b); }
    static T Select(T mask, T ifTrue, T ifFalse) { return _mm256_blendv_pd(ifFalse, ifTrue, mask); }
    static T Sin(T v) { return Sleef_sind4_u10avx2(v); }
    // Within 3.5 ulp and about a third faster, for pictures.
    static T SinFast(T v) { return Sleef_sind4_u35avx2(v); }
    static T CosFast(T v) { return Sleef_cosd4_u35avx2(v); }
};

} // namespace
