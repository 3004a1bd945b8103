/*
 * Computes the screen points of a range and keeps the last set, so that a repeated request costs
 * only a comparison of keys. The returned reference is to the one kept set, which the next call
 * with a different key overwrites.
 */
#include "ScreenPoints.h"

#include "Intensity.h"
#include "PointWorkers.h"

#include <bit>
#include <cstdint>

namespace {

void ComputeBlock(double D, const TScreenRange &range, TFormulaKernel kernel, TScreenPoints &points,
                  std::size_t begin, std::size_t end) {
    // The positions come first, as the kernel derives the angles, sines and distances of the same
    // block from them.
    for (std::size_t i = begin; i < end; ++i)
        points.x[i] = ScreenPosition(range, i);
    ComputeScreenPoints(kernel, D,
                        {&points.x[begin], &points.theta[begin], &points.sinTheta[begin],
                         &points.r[begin], end - begin});
}

} // namespace

bool TKeptScreenPoints::SameBits(const TKey &a, const TKey &b) {
    // As bits: -0.0 and 0.0 give positions of different signs; a NaN is kept like any value.
    const auto same = [](double u, double v) {
        return std::bit_cast<std::uint64_t>(u) == std::bit_cast<std::uint64_t>(v);
    };
    // Only xmin, dx and the count stand for the range here, so a point must depend on nothing else
    // in it.
    return same(a.D, b.D) && same(a.xmin, b.xmin) && same(a.dx, b.dx) && a.count == b.count &&
           a.kernel == b.kernel;
}

const TScreenPoints &TKeptScreenPoints::For(double D, const TScreenRange &range,
                                            TPointWorkers *workers, TFormulaKernel kernel) {
    const TKey key{D, range.xmin, range.dx, PointCount(range.N), kernel};
    if (kept_ && SameBits(key, key_))
        return *points_;

    TScreenPoints &points = *points_;
    points.count = key.count;
    // As in ComputeIntensity, only the scalar kernel pays for sharing its points out.
    if (workers && kernel == TFormulaKernel::Scalar) {
        // Each block fills its own index range, so the arrays need no lock, and all are done
        // before the key is stored.
        workers->ForBlocks(key.count, [&](std::size_t begin, std::size_t end) {
            ComputeBlock(D, range, kernel, points, begin, end);
        });
    } else {
        ComputeBlock(D, range, kernel, points, 0, key.count);
    }
    key_ = key;
    kept_ = true;
    return points;
}
