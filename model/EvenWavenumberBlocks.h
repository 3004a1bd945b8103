#pragma once
// How the even-wavenumber kernels take their lanes of point vectors through the lines
// (EvenWavenumberKernel.h, EvenWavenumberScreen.h). Included by the units of one width only;
// everything here has internal linkage, as in the line sum's body.
#include <cstddef>

namespace {

// The sequences start afresh from SLEEF's sines every this many lines (white light's fit in
// one block), at the block's middle line, and run from there to both ends: the steps'
// roundings pile up faster than the lines run through, and from the middle each run is half
// as long.
constexpr std::size_t ReseedLines = 256;

// Adds the lines k_n = firstK + n * stepK, n = 0 ... lineCount - 1, to the sums: a lane has
// Seed(k, dk), Reverse() and Add(sums, line).
template <typename TLanes, typename TSums, typename TLine>
void AddLinesInBlocks(TLanes &lanes, TSums &sums, const TLine *lines, std::size_t lineCount,
                      double firstK, double stepK) {
    for (std::size_t first = 0; first < lineCount; first += ReseedLines) {
        const std::size_t last = lineCount - first < ReseedLines ? lineCount : first + ReseedLines;
        const std::size_t middle = first + (last - first) / 2;
        lanes.Seed(firstK + static_cast<double>(middle) * stepK, stepK);
        TLanes back = lanes;
        for (std::size_t l = middle; l < last; ++l)
            lanes.Add(sums, lines[l]);
        back.Reverse();
        for (std::size_t l = middle; l-- > first;)
            back.Add(sums, lines[l]);
    }
}

} // namespace
