// The two-wide loop: SSE2, part of the x86-64 baseline; SLEEF's own dispatcher picks its best
// two-wide sine for the processor.
#include "LineSumKernelBody.h"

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
    static T Mul(T a, T b) { return _mm_mul_pd(a, b); }
    static T Div(T a, T b) { return _mm_div_pd(a, b); }
    static T Equal(T a, T b) { return _mm_cmpeq_pd(a, b); }
    static T Or(T a, T b) { return _mm_or_pd(a, b); }
    static T Select(T mask, T ifTrue, T ifFalse) {
        return _mm_or_pd(_mm_and_pd(mask, ifTrue), _mm_andnot_pd(mask, ifFalse));
    }
    static T Sin(T v) { return Sleef_sind2_u10(v); }
};

} // namespace

void AddLineIntensitiesTwoWide(const TPointRun &points, double M, const TLineFactor *lines,
                               std::size_t lineCount) {
    AddLinesBody<TTwoWide>(points, M, lines, lineCount);
}
