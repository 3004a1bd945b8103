/*
 * Turns wavelengths and spectra into screen colours. Colour matching gives XYZ, LinearSrgb
 * converts it, Desaturated mixes in grey until no channel is negative, and scaling brings the
 * largest channel to 1. Intensity is applied afterwards, in linear light, and SrgbEncode comes
 * last, just before rounding to 8 bits.
 */
#include "LightColour.h"

#include "ColourMatching.h"

#include <algorithm>
#include <cmath>

namespace {

// XYZ to linear sRGB, IEC 61966-2-1.
TLinearRgb LinearSrgb(const TXyz &c) {
    return {3.2406 * c.X - 1.5372 * c.Y - 0.4986 * c.Z, -0.9689 * c.X + 1.8758 * c.Y + 0.0415 * c.Z,
            0.0557 * c.X - 0.2040 * c.Y + 1.0570 * c.Z};
}

// The largest share t of the colour in grey + t * (colour - grey) that leaves no channel
// negative; the grey has the colour's luminance, which is positive across the visible range.
double InGamutShare(const TLinearRgb &c, double luminance) {
    // The channel furthest below zero decides: with luminance 0.3, a channel of -0.2 gives 0.3 /
    // 0.5 = 0.6, and 0.3 + 0.6 · (-0.5) = 0.
    double share = 1.0;
    for (double channel : {c.r, c.g, c.b}) {
        if (channel < 0.0)
            share = std::min(share, luminance / (luminance - channel));
    }
    return share;
}

// Rounding can leave the channel that the mix brings to zero a hair below it.
double MixChannel(double channel, double grey, double share) {
    return std::max(0.0, grey + share * (channel - grey));
}

TLinearRgb Desaturated(const TLinearRgb &c, double luminance) {
    const double share = InGamutShare(c, luminance);
    return {MixChannel(c.r, luminance, share), MixChannel(c.g, luminance, share),
            MixChannel(c.b, luminance, share)};
}

TLinearRgb ScaledToFullBrightness(const TLinearRgb &c) {
    // Needs a positive channel to divide by; callers ensure it by mixing towards a grey of
    // positive luminance first.
    const double largest = std::max({c.r, c.g, c.b});
    return {c.r / largest, c.g / largest, c.b / largest};
}

// A NaN counts as dark.
double ClampedIntensity(double intensity) {
    return intensity > 0.0 ? std::min(intensity, 1.0) : 0.0;
}

int EightBit(double linear) {
    // Expects 0..1. Half the light gives 188, not 128, because the encoding is not linear.
    return static_cast<int>(std::lround(SrgbEncode(linear) * 255.0));
}

} // namespace

std::optional<TLinearRgb> SpectralColour(double nanometres) {
    const std::optional<TXyz> xyz = ColourMatching(nanometres);
    if (!xyz)
        return std::nullopt;
    return ScaledToFullBrightness(Desaturated(LinearSrgb(*xyz), xyz->Y));
}

// Not scaled to full brightness, unlike SourceColour, so the result still carries how strong the
// light is.
TLinearRgb InGamutLinearSrgb(const TXyz &xyz) {
    if (!(xyz.Y > 0.0))
        return {};
    return Desaturated(LinearSrgb(xyz), xyz.Y);
}

TXyz SourceXyz(const std::vector<TSpectralLine> &lines) {
    TXyz sum;
    for (const TSpectralLine &line : lines) {
        // Lines outside the colour matching range add nothing. The weights are not normalised
        // here; SourceColour's scaling cancels their common factor.
        if (const std::optional<TXyz> xyz = ColourMatching(line.wavelengthNm)) {
            sum.X += line.weight * xyz->X;
            sum.Y += line.weight * xyz->Y;
            sum.Z += line.weight * xyz->Z;
        }
    }
    return sum;
}

std::optional<TLinearRgb> SourceColour(const std::vector<TSpectralLine> &lines) {
    const TXyz xyz = SourceXyz(lines);
    // A source with no visible line sums to zero and has no colour.
    if (!(xyz.Y > 0.0))
        return std::nullopt;
    return ScaledToFullBrightness(Desaturated(LinearSrgb(xyz), xyz.Y));
}

double SrgbEncode(double linear) {
    // The straight piece near black is needed: the power formula alone would give -0.055 at 0.
    if (linear <= 0.0031308)
        return 12.92 * linear;
    return 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

double SrgbDecode(double encoded) {
    if (encoded <= 0.04045)
        return encoded / 12.92;
    return std::pow((encoded + 0.055) / 1.055, 2.4);
}

TColor StripColour(const TLinearRgb &colour, double intensity) {
    const double I = ClampedIntensity(intensity);
    return RGBColor(EightBit(colour.r * I), EightBit(colour.g * I), EightBit(colour.b * I));
}

TColor GreyStripColour(double intensity) {
    const int level = EightBit(ClampedIntensity(intensity));
    return RGBColor(level, level, level);
}
