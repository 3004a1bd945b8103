#pragma once
// The colour type, for code that only passes colours on: 0x00BBGGRR for a fixed colour, or a
// reference to a desktop system colour (Colors.h names the colours).
#include <cstdint>

using TColor = std::uint32_t;
