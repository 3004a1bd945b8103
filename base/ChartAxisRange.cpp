#include "ChartAxisRange.h"

#include <algorithm>
#include <cmath>

TChartRange AutomaticAxisRange(const TChartExtent &data, const TChartRange &previous) {
    if (data.empty || !std::isfinite(data.minimum) || !std::isfinite(data.maximum))
        return previous;
    if (data.minimum < data.maximum)
        return {data.minimum, data.maximum};
    // Half a unit either side, or a millionth of the value where that is too small to show.
    const double halfSpan = std::max(0.5, std::abs(data.minimum) * 1e-6);
    return {data.minimum - halfSpan, data.minimum + halfSpan};
}

TChartRange AutomaticValueRange(const TChartExtent &data, const TChartRange &previous) {
    if (data.empty || !(data.minimum >= 0.0) || !std::isfinite(data.maximum))
        return AutomaticAxisRange(data, previous);
    if (data.maximum == 0.0)
        return {0.0, 1.0};
    if (data.maximum - data.minimum <= FlatDataFraction * data.maximum)
        return {0.0, data.maximum};
    return {data.minimum, data.maximum};
}
