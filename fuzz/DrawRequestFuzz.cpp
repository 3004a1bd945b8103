// Fuzz target: arbitrary bytes as number texts, range texts and slider positions. It checks
// what must hold whatever the code does, against computations of its own:
// - number texts: an accepted text is finite; the exact text reads back as the same value; the
//   15-digit text reads back to 15 digits, or is refused only where it rounds past the
//   largest double;
// - a draw request: it throws only when a text is not a number; a refused one names one of
//   the request's messages and leaves the table alone; an accepted one gives a table as
//   the window's workers give it and as one thread gives it, with every plotted value finite,
//   intensities in 0..1 whose largest is exactly 1 (or all zero), a curve symmetric where
//   its positions are, and angles atan(x/D) in degrees as long double arithmetic gives them;
// - what the charts show of it: the automatic ranges cover the plotted points, the intensity
//   axis never goes below 0, and ticks at the finest step the labels allow have distinct,
//   ascending labels.
#include "ChartAxisLimits.h"
#include "ChartAxisRange.h"
#include "ChartRangeCheck.h"
#include "Exceptions.h"
#include "FormatSettings.h"
#include "Intensity.h"
#include "NumberText.h"
#include "PlotValues.h"
#include "PointWorkers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

void Check(bool condition, const char *what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

int SliderPosition(const std::uint8_t *bytes, int min, int max) {
    const int raw = bytes[0] | (bytes[1] << 8);
    return min + raw % (max - min + 1);
}

std::optional<double> Parsed(const std::string &text) {
    try {
        return StrToFloat(text);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

// The smallest magnitude whose 15-digit text, 1.79769313486232E308, lies beyond the largest
// double: below it every 15-digit text reads back.
constexpr double FifteenDigitLimit = 1.797693134862315e308;

void CheckNumberText(const std::string &text) {
    const std::optional<double> value = Parsed(text);
    if (!value)
        return;
    Check(std::isfinite(*value), "accepted text gives a finite value");
    const std::optional<double> exact = Parsed(FloatToStrExact(*value));
    Check(exact && *exact == *value, "the exact text reads back as the same value");
    const std::optional<double> back = Parsed(FloatToStr(*value));
    if (!back) {
        Check(std::abs(*value) >= FifteenDigitLimit,
              "a 15-digit text is refused only past the largest double");
        return;
    }
    Check(std::abs(*back - *value) <= 1e-14 * std::abs(*value), "the 15-digit text reads back");
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool IsRequestMessage(const std::string &message) {
    for (const char *known : {MessageReversedRange, MessageTooFewSteps, MessageTooManySteps,
                              MessageRangeNotShowable})
        if (message == known)
            return true;
    return false;
}

// A value within `roundings` roundings of double arithmetic of a reference.
bool WithinRoundings(double value, long double reference, int roundings) {
    constexpr long double epsilon = std::numeric_limits<double>::epsilon();
    return std::abs(value - reference) <= roundings * epsilon * std::abs(reference);
}

// The points of N steps: N + 1 for a whole N, floor(N) + 2 otherwise.
std::size_t StepRuleCount(double N) {
    const double whole = std::floor(N);
    return static_cast<std::size_t>(N == whole ? N + 1 : whole + 2);
}

// The table's plotted part (from index 1 on, as the charts plot it): values and angles.
void CheckTable(const TIntensityTable &table, const TSetup &setup, double steps) {
    Check(table.count == StepRuleCount(steps), "the step rule's point count");
    double largest = 0.0;
    for (std::size_t i = 0; i < table.count; ++i) {
        Check(std::isfinite(table.I[i]), "finite intensity");
        Check(table.I[i] >= 0.0 && table.I[i] <= 1.0, "intensity within 0..1");
        largest = std::max(largest, table.I[i]);
        if (i == 0)
            continue;
        Check(std::isfinite(PositionMm(table.x[i])), "finite position in mm");
        const double degrees = AngleDegreesFromRadians(table.theta[i]);
        Check(std::isfinite(degrees), "finite angle");
        // atan(x/D) with the program's 57.29577951 degrees per radian, in long double; the
        // double computation rounds the quotient, the arc tangent and the product, each by
        // up to a unit of its last place, which makes up to four units of the result's.
        const long double reference =
            std::atan(static_cast<long double>(table.x[i]) / static_cast<long double>(setup.D)) *
            57.29577951L;
        Check(WithinRoundings(degrees, reference, 4), "the plotted angle is atan(x/D) in degrees");
    }
    Check(largest == 1.0 || largest == 0.0, "normalised to exactly 1, or all zero");
    // The intensity is even in x: where two positions mirror each other exactly, so do their
    // intensities.
    for (std::size_t i = 0, j = table.count - 1; i < j; ++i, --j) {
        if (table.x[i] == -table.x[j])
            Check(SameBits(table.I[i], table.I[j]), "a symmetric setup plots a symmetric curve");
    }
}

// Ticks `step` apart from `first` on: distinct labels that read back in ascending order.
void CheckTickLabels(double first, double step, int count) {
    std::optional<double> previous;
    std::string previousText;
    for (int k = 0; k < count; ++k) {
        const std::string text = FloatToStr(first + k * step);
        const std::optional<double> value = Parsed(text);
        Check(value.has_value(), "a tick label reads back");
        if (previous) {
            Check(text != previousText, "neighbouring tick labels differ");
            Check(*value > *previous, "tick labels ascend");
        }
        previous = value;
        previousText = text;
    }
}

// An axis over the plotted values: its automatic range covers them, and ticks at the finest
// step its labels allow stay apart, at both ends of the range.
void CheckAxis(const TChartExtent &values, const TChartRange &range) {
    Check(range.lower <= values.minimum && values.maximum <= range.upper,
          "the automatic range covers the plotted points");
    if (!(range.lower < range.upper) || !AxisRangeShowable(range.lower, range.upper))
        return;
    const double step = 2 * LabelResolution(range.lower, range.upper);
    if (step == 0.0)
        return;
    CheckTickLabels(std::ceil(range.lower / step) * step, step, 5);
    CheckTickLabels(std::floor(range.upper / step) * step - 4 * step, step, 5);
}

void CheckCharts(const TIntensityTable &table) {
    TChartExtent positions, angles, intensities;
    for (std::size_t i = 1; i < table.count; ++i) {
        positions.Include(PositionMm(table.x[i]));
        angles.Include(AngleDegreesFromRadians(table.theta[i]));
        intensities.Include(table.I[i]);
    }
    CheckAxis(positions, AutomaticAxisRange(positions, {}));
    CheckAxis(angles, AutomaticAxisRange(angles, {}));
    const TChartRange intensityRange = AutomaticValueRange(intensities, {});
    Check(intensityRange.lower >= 0.0, "the intensity axis never goes below 0");
    CheckAxis(intensities, intensityRange);
}

// The request as the window runs it: every check, then the computation into the table.
TDrawRequest RunDrawRequest(const std::vector<std::string> &texts, const TSliderPositions &sliders,
                            TIntensityTable &table, TPointWorkers *workers) {
    TDrawRequest request = CheckedDrawRequest(texts[0], texts[1], texts[2], sliders);
    if (!request.errorMessage)
        ComputeIntensity(request.setup, request.range, table, workers);
    return request;
}

void CheckDrawRequest(const std::vector<std::string> &texts, const TSliderPositions &sliders) {
    static TIntensityTable table, oneThreadTable;
    static TPointWorkers workers(2);
    const bool allNumbers = Parsed(texts[0]) && Parsed(texts[1]) && Parsed(texts[2]);
    const std::size_t countBefore = table.count;
    TDrawRequest request;
    try {
        request = RunDrawRequest(texts, sliders, table, &workers);
    } catch (const EConvertError &) {
        Check(!allNumbers, "only a text that is not a number ends the request");
        Check(table.count == countBefore, "a request that ends leaves the table alone");
        return;
    }
    Check(allNumbers, "a text that is not a number ends the request");
    if (request.errorMessage) {
        Check(IsRequestMessage(*request.errorMessage), "a refusal names one of the messages");
        Check(table.count == countBefore, "a refused request leaves the table alone");
        return;
    }
    const TDrawRequest alone = RunDrawRequest(texts, sliders, oneThreadTable, nullptr);
    Check(!alone.errorMessage && oneThreadTable.count == table.count,
          "one thread accepts the request as the workers do");
    for (std::size_t i = 0; i < table.count; ++i) {
        Check(SameBits(table.x[i], oneThreadTable.x[i]), "positions as on one thread");
        Check(SameBits(table.theta[i], oneThreadTable.theta[i]), "angles as on one thread");
        Check(SameBits(table.I[i], oneThreadTable.I[i]), "intensities as on one thread");
    }
    Check(std::isfinite(request.wavelengthNm) && request.wavelengthNm > 0, "a wavelength in nm");
    CheckTable(table, request.setup, *Parsed(texts[2]));
    CheckCharts(table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 11)
        return 0;
    FormatSettings.DecimalSeparator = (data[0] & 1) ? ',' : '.';
    const TSliderPositions sliders{
        SliderPosition(data + 1, 100, 10000), SliderPosition(data + 3, 1, 1000),
        SliderPosition(data + 5, 1, 5000), SliderPosition(data + 7, 10, 1000),
        SliderPosition(data + 9, 1, 10000)};

    const std::string rest(reinterpret_cast<const char *>(data + 11), size - 11);
    CheckNumberText(rest);
    std::vector<std::string> texts(3);
    std::size_t field = 0;
    for (char c : rest) {
        if (c == '\n' && field < 2)
            ++field;
        else
            texts[field] += c;
    }
    for (const std::string &text : texts)
        CheckNumberText(text);
    CheckDrawRequest(texts, sliders);
    return 0;
}
