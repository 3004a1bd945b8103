/*
 * Grades intensities into pixel levels, directly in ExposedLevel or through the table that
 * TExposureLevels fills from it once. The bits of positive floats grow with their value, so the
 * shifted bits can serve as the table's index. A table belongs to the exposure it was built with;
 * another exposure needs a new one.
 */
#include "ScreenExposure.h"

#include <algorithm>
#include <cmath>
#include <cstring>

bool operator==(const TExposure &a, const TExposure &b) {
    return a.mode == b.mode && a.decades == b.decades && a.brightness == b.brightness;
}

double ExposedLevel(const TExposure &exposure, double intensity) {
    const double exposed = exposure.brightness * intensity;
    // Keeps zero and negative values away from the logarithm and the power below.
    if (!(exposed > 0.0))
        return 0.0;
    double level = exposed;
    switch (exposure.mode) {
    case TExposureMode::Linear:
        break;
    case TExposureMode::EyeLike:
        level = std::pow(exposed, EyeExponent);
        break;
    case TExposureMode::Logarithmic:
        // With 3 decades 0.01 gives 1 - 2/3 = 0.33; 0.001 gives 0, and anything darker is negative
        // until the clamp.
        level = 1.0 + std::log10(exposed) / exposure.decades;
        break;
    }
    return std::clamp(level, 0.0, 1.0);
}

std::uint32_t TExposureLevels::Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

namespace {

float FromBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint8_t EightBitLevel(const TExposure &exposure, double intensity) {
    return static_cast<std::uint8_t>(std::lround(255.0 * ExposedLevel(exposure, intensity)));
}

} // namespace

// Each entry holds the level at the middle of its range of float bits.
TExposureLevels::TExposureLevels(const TExposure &exposure) : exposure_(exposure) {
    // 48 octaves of 512 entries, 24576 in all.
    const std::uint32_t entries = (HighestBits - LowestBits) >> DroppedBits;
    levels_.resize(entries);
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint32_t middle = LowestBits + (i << DroppedBits) + (1u << (DroppedBits - 1));
        levels_[i] = EightBitLevel(exposure, FromBits(middle));
    }
    // Stands for every intensity from 2^8 up, infinity included.
    highest_ = EightBitLevel(exposure, FromBits(HighestBits));
}
