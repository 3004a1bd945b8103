#pragma once
// Eight doubles at a time with AVX-512F, for the units built for it (and called only where the
// processor has it). Internal linkage, like the four-wide operations. A comparison gives a
// mask register, not a vector: Select and Or take such masks.
#include <cstddef>
#include <immintrin.h>
#include <sleef.h>

namespace {

struct TEightWide {
    using T = __m512d;
    using Mask = __mmask8;
    static constexpr std::size_t Width = 8;
    static T Set(double v) { return _mm512_set1_pd(v); }
    static T Load(const double *p) { return _mm512_loadu_pd(p); }
    static void Store(double *p, T v) { _mm512_storeu_pd(p, v); }
    static T Add(T a, T b) { return _mm512_add_pd(a, b); }
    static T Mul(T a, T b) { return _mm512_mul_pd(a, b); }
    static T Div(T a, T b) { return _mm512_div_pd(a, b); }
    // Every lane, by the zero-masking form: GCC 12 warns of the plain form's undefined source.
    static T Sqrt(T v) { return _mm512_maskz_sqrt_pd(0xFF, v); }
    static Mask Equal(T a, T b) { return _mm512_cmp_pd_mask(a, b, _CMP_EQ_OQ); }
    static Mask Or(Mask a, Mask b) { return static_cast<Mask>(a | b); }
    static T Select(Mask mask, T ifTrue, T ifFalse) {
        return _mm512_mask_blend_pd(mask, ifFalse, ifTrue);
    }
    static T Sin(T v) { return Sleef_sind8_u35avx512f(v); }
    static T Atan(T v) { return Sleef_atand8_u35avx512f(v); }
};

} // namespace
