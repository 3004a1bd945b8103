#pragma once
// The records a draw request builds and the intensity computation reads; SI units throughout.
#include <array>
#include <cstddef>

// The five physical parameters.
struct TSetup {
    double D = 0.0;      // screen distance, m
    double M = 0.0;      // number of apertures (integral value)
    double d = 0.0;      // spacing of neighbouring apertures, m
    double lambda = 0.0; // wavelength, m
    double p = 0.0;      // aperture size along the row, m

    bool operator==(const TSetup &) const = default;
};

// The screen range and its step count.
struct TScreenRange {
    double xmin = 0.0; // m
    double xmax = 0.0; // m
    double N = 0.0;    // steps as entered, real, not rounded
    double dx = 0.0;   // (xmax - xmin) / N, m
};

// Screen positions, their angles and their intensities (normalised to a largest value of 1
// when filled). The angles, atan(x / D) in radians, are those of the setup the table was
// computed for.
struct TIntensityTable {
    static constexpr std::size_t Capacity = 10000;
    std::array<double, Capacity> x{};
    std::array<double, Capacity> theta{};
    std::array<double, Capacity> I{};
    std::size_t count = 0;
};
