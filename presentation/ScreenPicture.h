#pragma once
// A pattern exposed into its picture, one value per device pixel: each pixel's level
// (ScreenExposure.h) shown by its brightest channel, the others in the proportions of the
// light's colour in linear light (a line's spectral colour, or the true colour of the pixel's
// X, Y, Z brought into gamut as the true-colour strip does); greys with "Jen černě" and for
// light the eye does not see. The rows below the middle one mirror those above it.
#include <QImage>

class TExposureLevels;
class TPointWorkers;
struct TScreenPattern;

// Into `picture` (RGB32, the pattern's grid size), with its rows shared out to the workers.
void ExposeScreenPicture(const TScreenPattern &pattern, const TExposureLevels &levels, bool greys,
                         QImage &picture, TPointWorkers *workers = nullptr);
