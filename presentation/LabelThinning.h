#pragma once
// Which of a row of labels to draw so that they stay legible: from the left, a label is drawn
// when its mark is at least the minimum spacing from the last drawn label's mark and the two
// labels, each centred on its mark, are at least the wider one's width apart. The others are
// left out.
#include <cstddef>
#include <vector>

// The least distance between the marks of two drawn labels, px.
inline constexpr double MinimumLabelSpacingPx = 20.0;

struct TLabelPlace {
    double centrePx = 0.0; // the mark's x on the chart
    double widthPx = 0.0;  // the label text's width
};

// places sorted by centrePx; gives the indices of the labels to draw, ascending.
std::vector<std::size_t> LabelsToDraw(const std::vector<TLabelPlace> &places,
                                      double minimumSpacingPx = MinimumLabelSpacingPx);
