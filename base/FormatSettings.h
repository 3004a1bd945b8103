#pragma once
// Process-wide number format, set once at start-up from the user's locale (tests may change it).

struct TFormatSettings {
    char DecimalSeparator = '.';
};

extern TFormatSettings FormatSettings;
