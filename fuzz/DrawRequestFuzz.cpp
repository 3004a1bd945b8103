// Fuzz target: arbitrary bytes as number texts, range texts and slider positions.
// Every accepted text converts to a finite number that its own text reads back as, and every
// table the draw request lets through holds finite values with a largest value of 1 (or all 0).
#include "DrawRequest.h"
#include "Exceptions.h"
#include "FormatSettings.h"
#include "Intensity.h"
#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

void CheckDrawRequest(const std::vector<std::string> &texts, const TSliderPositions &sliders) {
    static TIntensityTable table;
    TDrawRequest request;
    try {
        request = PrepareDrawRequest(texts[0], texts[1], texts[2], sliders);
    } catch (const EConvertError &) {
        return;
    }
    if (request.errorMessage)
        return;
    ComputeIntensity(request.setup, request.range, table);
    Check(table.count >= 12 && table.count <= TIntensityTable::Capacity, "point count");
    double maximum = 0.0;
    for (std::size_t i = 0; i < table.count; ++i) {
        Check(std::isfinite(table.x[i]), "finite position");
        Check(std::isfinite(table.I[i]) && table.I[i] >= 0.0, "finite intensity");
        maximum = std::max(maximum, table.I[i]);
    }
    Check(maximum == 1.0 || maximum == 0.0, "normalised to 1 or all zero");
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
