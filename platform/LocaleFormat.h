#pragma once
// Sets FormatSettings from the user's locale (a Czech locale gives a decimal comma).
void InitFormatSettingsFromLocale();
