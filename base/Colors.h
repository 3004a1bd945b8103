#pragma once
// Colour values: 0x00BBGGRR for a fixed colour, or a reference to a desktop system colour
// (high bit set, system colour index in the low byte) resolved when it is drawn.
#include "ColorType.h"

constexpr TColor SystemColorFlag = 0x80000000u;
constexpr bool IsSystemColor(TColor color) {
    return (color & SystemColorFlag) != 0;
}
constexpr int SystemColorIndex(TColor color) {
    return static_cast<int>(color & 0xFFu);
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;

// System colours (index in the low byte).
constexpr TColor clWindow = SystemColorFlag | 5;
constexpr TColor clWindowText = SystemColorFlag | 8;
constexpr TColor clHighlight = SystemColorFlag | 13;
constexpr TColor clHighlightText = SystemColorFlag | 14;
constexpr TColor clBtnFace = SystemColorFlag | 15;
constexpr TColor clBtnText = SystemColorFlag | 18;

constexpr TColor RGBColor(int r, int g, int b) {
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
