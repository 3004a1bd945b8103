/*
 * Multiplies the slider's whole-number position by its row's displayScale and formats the product.
 */
#include "SliderValueText.h"

#include "NumberText.h"

std::string SliderValueText(TSliderRow row, int position) {
    return FloatToStr(position * SliderRowFacts(row).displayScale);
}
