#pragma once
// The colour type, for code that only passes colours on: 0x00BBGGRR for a fixed colour, or a
// reference to a desktop system colour (Colors.h names the colours).
#include <cstdint>

using TColor = std::uint32_t;

// The chart's "use the series colour" value for a point.
constexpr TColor clTeeColor = 0x20000000;
