#pragma once
// Four doubles at a time with AVX2 and FMA, for the units built for them (and called only where
// the processor has both). Internal linkage: such a unit must not hand an inline function to
// the rest of the program. MulAdd fuses; the line sum does not call it, so its sums keep the
// one-wavelength computation's rounding.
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
    static T MulAdd(T a, T b, T c) { return _mm256_fmadd_pd(a, b, c); }     // a * b + c
    static T NegMulAdd(T a, T b, T c) { return _mm256_fnmadd_pd(a, b, c); } // c - a * b
    static T Min(T a, T b) { return _mm256_min_pd(a, b); }                  // b where a is NaN
    static T Abs(T a) { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a); }
    static T Equal(T a, T b) { return _mm256_cmp_pd(a, b, _CMP_EQ_OQ); }
    static T NotGreater(T a, T b) { return _mm256_cmp_pd(a, b, _CMP_LE_OQ); }
    static T Or(T a, T b) { return _mm256_or_pd(a, b); }
    static T Select(T mask, T ifTrue, T ifFalse) { return _mm256_blendv_pd(ifFalse, ifTrue, mask); }
    // Within 3.5 ulp for every finite argument (measured: 2.2 ulp up to 1e20), and a third
    // faster than the 1-ulp functions.
    static T Sin(T v) { return Sleef_sind4_u35avx2(v); }
    static T Atan(T v) { return Sleef_atand4_u35avx2(v); }
    static void SinCos(T v, T &sine, T &cosine) { // 3.5 ulp
        const Sleef___m256d_2 both = Sleef_sincosd4_u35avx2(v);
        sine = both.x;
        cosine = both.y;
    }
    static T Sqrt(T v) { return _mm256_sqrt_pd(v); }
    static T Cos(T v) { return Sleef_cosd4_u35avx2(v); }
};

} // namespace
