#pragma once
// Whether a source's lines step evenly in wavenumber, k_n = k_0 + n*dk with the program's
// k = TwoPi / lambda, as white light's samples do: their intensity then has a kernel of its own
// (EvenWavenumberKernel.h). Lasers and lamps have a few lines at uneven steps.
#include "LightSources.h"

#include <cstddef>
#include <optional>
#include <vector>

struct TEvenWavenumbers {
    double firstK, stepK; // 1/m
};

// Fewer lines, a lamp's or a laser's handful, go through the line sum (LineSumKernel.h):
// seeding the recurrences costs a point about as much as two lines of the line sum, so the
// kernel pays off only for many lines.
inline constexpr std::size_t EvenWavenumberMinimumLines = 16;

// None unless there are EvenWavenumberMinimumLines lines or more and every k_n lies within
// a few roundings of k_0 + n*dk.
std::optional<TEvenWavenumbers> EvenWavenumbers(const std::vector<double> &wavenumbers);
// The same of the lines' k = TwoPi / lambda.
std::optional<TEvenWavenumbers> EvenWavenumbers(const std::vector<TSpectralLine> &lines);
