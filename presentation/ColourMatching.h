#pragma once
// The CIE 1931 2° standard observer's colour-matching functions x̄, ȳ, z̄ over the visible
// range 380 to 780 nm: the CIE's 5 nm table, interpolated linearly in between.
#include <optional>

struct TXyz {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

inline constexpr double VisibleFromNm = 380.0;
inline constexpr double VisibleToNm = 780.0;

// The tristimulus values of light of one wavelength and unit power; none outside 380..780 nm.
std::optional<TXyz> ColourMatching(double nanometres);
