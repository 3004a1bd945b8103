#include "LightSources.h"

#include <cmath>

namespace {

// CODATA 2018 exact values.
constexpr double Planck = 6.62607015e-34;       // J s
constexpr double LightSpeed = 299792458.0;      // m / s
constexpr double Boltzmann = 1.380649e-23;      // J / K

// Sodium D2 and D1 (NIST Atomic Spectra Database, air wavelengths); D2 carries twice the
// power of D1, the ratio of their upper levels' statistical weights.
const std::vector<TSpectralLine> Sodium{{588.995, 2.0}, {589.592, 1.0}};

// Hg I lines of a mercury lamp's visible spectrum, air wavelengths and relative intensities of
// the NIST Handbook of Basic Atomic Spectroscopic Data (J. E. Sansonetti, W. C. Martin,
// J. Phys. Chem. Ref. Data 34, 1559 (2005)), table of the strong lines of neutral mercury.
const std::vector<TSpectralLine> Mercury{
    {404.66, 1800.0}, {435.83, 4000.0}, {546.07, 1100.0}, {576.96, 240.0}, {579.07, 280.0}};

// The visible Balmer lines H-delta, H-gamma, H-beta and H-alpha, air wavelengths and relative
// intensities of the same handbook's table of the strong lines of neutral hydrogen.
const std::vector<TSpectralLine> Hydrogen{
    {410.17, 15000.0}, {434.05, 30000.0}, {486.13, 80000.0}, {656.28, 180000.0}};

// The fewest even wavenumber steps from 380 to 780 nm of which the widest, the last one to
// 780 nm, spans at most IncandescentStepNm.
int IncandescentSteps() {
    const double lastK = 1.0 / IncandescentLastNm; // 1/nm
    const double span = 1.0 / IncandescentFirstNm - lastK;
    const double widest = 1.0 / (IncandescentLastNm - IncandescentStepNm) - lastK;
    return static_cast<int>(std::ceil(span / widest));
}

// In ascending wavelength, so the wavenumber falls; the ends exactly 380 and 780 nm.
std::vector<TSpectralLine> IncandescentSpectrum() {
    const int steps = IncandescentSteps();
    const double first = 1.0 / IncandescentFirstNm, last = 1.0 / IncandescentLastNm; // 1/nm
    std::vector<TSpectralLine> lines;
    lines.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double nm = i == 0       ? IncandescentFirstNm
                          : i == steps ? IncandescentLastNm
                                       : 1.0 / (first + (last - first) * i / steps);
        lines.push_back({nm, PlanckRadiance(nm, IncandescentKelvin) * nm * nm});
    }
    return lines;
}

} // namespace

double PlanckRadiance(double wavelengthNm, double kelvin) {
    const double lambda = wavelengthNm * 1e-9;
    const double exponent = Planck * LightSpeed / (lambda * Boltzmann * kelvin);
    return 2.0 * Planck * LightSpeed * LightSpeed / std::pow(lambda, 5) / std::expm1(exponent);
}

std::vector<TSpectralLine> SourceLines(TLightSource source, double sliderWavelengthNm) {
    switch (source) {
    case TLightSource::Slider:
        return {{sliderWavelengthNm, 1.0}};
    case TLightSource::HeNeLaser:
        return {{632.8, 1.0}};
    case TLightSource::GreenLaser:
        return {{532.0, 1.0}};
    case TLightSource::VioletLaser:
        return {{405.0, 1.0}};
    case TLightSource::SodiumLamp:
        return Sodium;
    case TLightSource::MercuryLamp:
        return Mercury;
    case TLightSource::HydrogenLamp:
        return Hydrogen;
    case TLightSource::Incandescent:
        return IncandescentSpectrum();
    }
    return {};
}

bool HasSeparateLines(TLightSource source) {
    return source != TLightSource::Incandescent;
}
