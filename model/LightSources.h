#pragma once
// The light sources a grating is taught with: their spectral lines and the lines' relative
// weights, or the sampled spectrum of an incandescent lamp. A weight is the line's share of
// the light as the source emits it and the zeroth order shows it (for the lamps the published
// relative intensities, for white light Planck's spectral radiance); the colour of the light
// and the lines' intensities on the screen follow from the weights. The slider's source
// is the designed one line at the λ slider's wavelength.
#include <vector>

enum class TLightSource {
    Slider,      // the λ slider's wavelength
    HeNeLaser,   // 632,8 nm
    GreenLaser,  // 532 nm
    VioletLaser, // 405 nm
    SodiumLamp,  // the sodium D doublet
    MercuryLamp, // a school mercury spectral lamp
    HydrogenLamp, // the visible Balmer lines
    Incandescent // white light: a black body at the incandescent illuminant's temperature
};

struct TSpectralLine {
    double wavelengthNm;
    double weight; // relative intensity; only ratios matter

    bool operator==(const TSpectralLine &) const = default;
};

// The colour temperature of the standard incandescent illuminant (CIE illuminant A), K.
inline constexpr double IncandescentKelvin = 2856.0;
// The white source's samples: from 380 to 780 nm, evenly spaced in wavenumber 1/lambda, as
// few as keep every step within IncandescentStepNm (the widest lies at 780 nm). A sample's
// weight is the light of its band, the radiance per wavelength times the band's width in
// wavelength, lambda^2 times the wavenumber step.
inline constexpr double IncandescentFirstNm = 380.0;
inline constexpr double IncandescentLastNm = 780.0;
inline constexpr double IncandescentStepNm = 5.0;

// The source's lines, in ascending wavelength; the slider's source has the one line at
// sliderWavelengthNm with weight 1.
std::vector<TSpectralLine> SourceLines(TLightSource source, double sliderWavelengthNm);

// True for the sources of separate lines; white light is a sampled continuum.
bool HasSeparateLines(TLightSource source);

// Planck's law: a black body's spectral radiance at the wavelength and temperature,
// W / (sr m^3).
double PlanckRadiance(double wavelengthNm, double kelvin);
