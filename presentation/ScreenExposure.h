#pragma once
// How the screen's picture turns a normalised intensity (1 at the curve's largest point) into
// the level its pixel shows, 0 to 1 in the pixel's values: "Lineární" in proportion to the
// intensity, as the chart's axis has it; "Jako oko" by a power law of exponent 0.4, about as
// the eye grades brightness; "Logaritmická" by log10 over a chosen number of decades, each
// decade down a step of 1/decades darker. The brightness multiplies the intensity first.
#include <cstdint>
#include <vector>

enum class TExposureMode { Linear, EyeLike, Logarithmic };

inline constexpr double EyeExponent = 0.4;
inline constexpr int MinimumDecades = 1;
inline constexpr int MaximumDecades = 6;

struct TExposure {
    TExposureMode mode = TExposureMode::EyeLike;
    int decades = 3;         // MinimumDecades to MaximumDecades
    double brightness = 1.0; // a factor
};

bool operator==(const TExposure &a, const TExposure &b);

// The level, clamped to 0 ... 1; 0 for an intensity that is not positive (or NaN).
double ExposedLevel(const TExposure &exposure, double intensity);

// The level in 256 steps (0 to 255) from a table over the intensity's float bits, 512 entries
// an octave: a picture's pixels need a look-up, not a power or a logarithm each.
class TExposureLevels {
public:
    explicit TExposureLevels(const TExposure &exposure);
    const TExposure &Exposure() const { return exposure_; }

    std::uint8_t operator()(float intensity) const {
        if (!(intensity > 0.0f))
            return 0;
        const std::uint32_t bits = Bits(intensity);
        if (bits < LowestBits)
            return 0;
        if (bits >= HighestBits)
            return highest_;
        return levels_[(bits - LowestBits) >> DroppedBits];
    }

private:
    static std::uint32_t Bits(float value);
    // From 2^-40 (dark at any brightness up to 2^5) to 2^8, beyond which the level stays.
    static constexpr std::uint32_t LowestBits = (127u - 40u) << 23;
    static constexpr std::uint32_t HighestBits = (127u + 8u) << 23;
    static constexpr int DroppedBits = 23 - 9;

    TExposure exposure_;
    std::vector<std::uint8_t> levels_;
    std::uint8_t highest_ = 0;
};
