#pragma once
// Two doubles at a time with SSE2, part of the x86-64 baseline; SLEEF's own dispatcher picks
// its best two-wide functions for the processor. Internal linkage, like the four-wide
// operations. MulAdd rounds the product and the sum apart: the baseline has no fused
// multiply-add.
#include <cstddef>
#include <emmintrin.h>
#include <sleef.h>

namespace {

struct TTwoWide {
    using T = __m128d;
    static constexpr std::size_t Width = 2;
    static T Set(double v) { return _mm_set1_pd(v); }
    static T Load(const double *p) { return _mm_loadu_pd(p); }
    static void Store(double *p, T v) { _mm_storeu_pd(p, v); }
    static T Add(T a, T b) { return _mm_add_pd(a, b); }
    static T Sub(T a, T b) { return _mm_sub_pd(a, b); }
    static T Mul(T a, T b) { return _mm_mul_pd(a, b); }
    static T Div(T a, T b) { return _mm_div_pd(a, b); }
    static T MulAdd(T a, T b, T c) { return _mm_add_pd(_mm_mul_pd(a, b), c); }    // a * b + c
    static T NegMulAdd(T a, T b, T c) { return _mm_sub_pd(c, _mm_mul_pd(a, b)); } // c - a * b
    static T Min(T a, T b) { return _mm_min_pd(a, b); } // b where a is NaN
    static T Abs(T a) { return _mm_andnot_pd(_mm_set1_pd(-0.0), a); }
    static T Equal(T a, T b) { return _mm_cmpeq_pd(a, b); }
    static T NotGreater(T a, T b) { return _mm_cmple_pd(a, b); }
    static T Sqrt(T v) { return _mm_sqrt_pd(v); }
    static T Or(T a, T b) { return _mm_or_pd(a, b); }
    static T Select(T mask, T ifTrue, T ifFalse) {
        return _mm_or_pd(_mm_and_pd(mask, ifTrue), _mm_andnot_pd(mask, ifFalse));
    }
    static T Sin(T v) { return Sleef_sind2_u35(v); }
    static void SinCos(T v, T &sine, T &cosine) { // 3.5 ulp
        const Sleef___m128d_2 both = Sleef_sincosd2_u35(v);
        sine = both.x;
        cosine = both.y;
    }
    static T Cos(T v) { return Sleef_cosd2_u35(v); }
};

} // namespace
