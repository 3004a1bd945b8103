#pragma once
// A screen's lines as the kernel that suits them takes them: many lines evenly spaced in
// wavenumber (white light's samples, EvenWavenumberLines.h) through their recurrences
// (EvenWavenumberScreen.h), a lamp's or a laser's few through their sines
// (ScreenPointIntensity.h). The field, a point's sums and their normalisation all add their
// lines here, so that they agree.
#include "EvenWavenumberScreen.h"
#include "ScreenPointIntensity.h"
#include "Setup.h"

#include <cstddef>
#include <optional>
#include <vector>

class TScreenLineSums {
public:
    // Keeps a reference to the lines.
    TScreenLineSums(const TSetup &setup, const std::vector<TScreenLine> &lines);
    TScreenLineSums(const TSetup &, std::vector<TScreenLine> &&) = delete; // keeps a reference

    // Adds each line's weighted intensity at the run's pixels to its sums, channels of them.
    void Add(TVectorWidth width, const TScreenRun &run, std::size_t channels) const;

private:
    const std::vector<TScreenLine> &lines;
    TApertureRow row;
    std::optional<TEvenScreenLines> evenLines;
};
