#include "SliderValueText.h"

#include "NumberText.h"

#include <array>

namespace {

// Position times the row's scale: D in metres, M as a count, d in millimetres, lambda in
// nanometres, p in micrometres.
constexpr std::array<double, 5> DisplayScale{0.001, 1.0, 0.001, 1.0, 0.1};

} // namespace

std::string SliderValueText(int sliderNumber, int position) {
    return FloatToStr(position * DisplayScale.at(static_cast<std::size_t>(sliderNumber - 1)));
}
