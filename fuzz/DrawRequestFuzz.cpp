// Fuzz target: arbitrary bytes as number texts, range texts and slider positions.
// Every accepted text converts to a finite number that its own text reads back as. Every draw
// request runs as the window runs it, and its outcome is checked against the rules read
// straight from the inputs: the first failed check's message, or a table with the step rule's
// point count, equal to ComputeIntensity of the setup the sliders give, whose plotted values
// (millimetres, degrees, intensities) are all finite and normalised, or all zero.
#include "ChartAxisLimits.h"
#include "DrawRequest.h"
#include "Exceptions.h"
#include "FormatSettings.h"
#include "Intensity.h"
#include "NumberText.h"
#include "PlotValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

void CheckNumberText(const std::string &text) {
    double value = 0.0;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError &) {
        return;
    }
    Check(std::isfinite(value), "accepted text gives a finite value");
    const double back = StrToFloat(FloatToStr(value));
    Check(std::abs(back - value) <= 1e-14 * std::abs(value), "FloatToStr reads back");
}

// N + 1 points for an integral N, floor(N) + 2 otherwise.
std::size_t StepRuleCount(double N) {
    const double whole = std::floor(N);
    return static_cast<std::size_t>(N == whole ? N + 1 : whole + 2);
}

// The expected outcome, read from the texts and sliders with the scales of the design.
struct TExpected {
    std::optional<std::string> message;
    TSetup setup;
    TScreenRange range;
};

bool ChartsCanShow(const TScreenRange &range, double D) {
    const double first = range.xmin + range.dx;
    const double last = static_cast<double>(StepRuleCount(range.N) - 1) * range.dx + range.xmin;
    return AxisRangeShowable(first * 1000, last * 1000) &&
           AxisRangeShowable(std::atan(first / D) * 57.29577951, std::atan(last / D) * 57.29577951);
}

TExpected Expected(const std::vector<std::string> &texts, const TSliderPositions &sliders) {
    TExpected e;
    e.range.xmin = StrToFloat(texts[0]) * 0.001;
    e.range.xmax = StrToFloat(texts[1]) * 0.001;
    e.range.N = StrToFloat(texts[2]);
    e.range.dx = (e.range.xmax - e.range.xmin) / e.range.N;
    e.setup = TSetup{sliders.D * 0.001, static_cast<double>(sliders.M), sliders.d * 1e-6,
                     sliders.lambda * 1e-9, sliders.p * 1e-7};
    if (!(e.range.xmin < e.range.xmax))
        e.message = MessageReversedRange;
    else if (!(e.range.N > 10))
        e.message = MessageTooFewSteps;
    else if (!(e.range.N <= 9999))
        e.message = MessageTooManySteps;
    else if (!ChartsCanShow(e.range, e.setup.D))
        e.message = MessageRangeNotShowable;
    return e;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What PlotCurve hands to the charts, from index 1 on.
void CheckPlottedValues(const TIntensityTable &table, const TSetup &setup) {
    double plottedMaximum = 0.0, tableMaximum = table.I[0];
    for (std::size_t i = 1; i < table.count; ++i) {
        Check(std::isfinite(PositionMm(table.x[i])), "finite position in mm");
        Check(std::isfinite(AngleDegrees(table.x[i], setup.D)), "finite angle");
        Check(std::isfinite(table.I[i]), "finite intensity");
        Check(table.I[i] >= 0.0 && table.I[i] <= 1.0, "intensity within 0..1");
        plottedMaximum = std::max(plottedMaximum, table.I[i]);
        tableMaximum = std::max(tableMaximum, table.I[i]);
    }
    Check(tableMaximum == 1.0 || tableMaximum == 0.0, "normalised to 1 or all zero");
    Check(plottedMaximum > 0.0 || tableMaximum == 0.0,
          "the plotted part is all zero only when the whole table is");
}

void CheckDrawRequest(const std::vector<std::string> &texts, const TSliderPositions &sliders) {
    static TIntensityTable table, expectedTable;
    TExpected expected;
    try {
        expected = Expected(texts, sliders);
    } catch (const EConvertError &) {
        bool thrown = false;
        try {
            RunDrawRequest(texts[0], texts[1], texts[2], sliders, table);
        } catch (const EConvertError &) {
            thrown = true;
        }
        Check(thrown, "a text that is not a number ends the request");
        return;
    }
    const std::size_t countBefore = table.count;
    const TDrawRequest request = RunDrawRequest(texts[0], texts[1], texts[2], sliders, table);
    Check(request.errorMessage == expected.message, "the first failed check's message");
    if (request.errorMessage) {
        Check(table.count == countBefore, "a refused request leaves the table alone");
        return;
    }
    Check(table.count == StepRuleCount(expected.range.N), "point count of the step rule");
    ComputeIntensity(expected.setup, expected.range, expectedTable);
    Check(table.count == expectedTable.count, "the window's table has the expected count");
    for (std::size_t i = 0; i < table.count; ++i) {
        Check(SameBits(table.x[i], expectedTable.x[i]), "the window's positions");
        Check(SameBits(table.I[i], expectedTable.I[i]), "the window's intensities");
    }
    Check(SameBits(request.wavelengthNm, expected.setup.lambda / 1e-9), "wavelength in nm");
    CheckPlottedValues(table, request.setup);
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
