/*
 * Defines the single shared number format, with '.' as initial separator.
 */
#include "FormatSettings.h"

TFormatSettings FormatSettings;
