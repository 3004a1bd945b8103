#pragma once
// Turns a TColor into a QColor; system colours come from the application's current palette.
#include "ColorType.h"

#include <QColor>

QColor ToQColor(TColor color);
