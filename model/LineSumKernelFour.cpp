// The four-wide loop, built for AVX2 and FMA (this unit only) and called only where the
// processor has both.
#include "LineSumKernelBody.h"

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
    static T Mul(T a, T b) { return _mm256_mul_pd(a, b); }
    static T Div(T a, T b) { return _mm256_div_pd(a, b); }
    static T Equal(T a, T b) { return _mm256_cmp_pd(a, b, _CMP_EQ_OQ); }
    static T Or(T a, T b) { return _mm256_or_pd(a, b); }
    static T Select(T mask, T ifTrue, T ifFalse) { return _mm256_blendv_pd(ifFalse, ifTrue, mask); }
    static T Sin(T v) { return Sleef_sind4_u10avx2(v); }
};

} // namespace

void AddLineIntensitiesFourWide(const TPointRun &points, double M, const TLineFactor *lines,
                                std::size_t lineCount) {
    AddLinesBody<TFourWide>(points, M, lines, lineCount);
}
