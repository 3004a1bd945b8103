#pragma once
// One accepted curve: the setup and the light it was computed for, its table, and whether it
// is drawn black. Its colour follows from the light; how it is drawn is the views' job.
#include "LightSources.h"
#include "Setup.h"

#include <memory>
#include <vector>

// Which of the document's curves a curve is: the one the last draw computed, or the one
// "Fixuj" keeps beside it.
enum class TCurveRole { Live, Held };

struct TCurve {
    TSetup setup;
    double wavelengthNm = 0.0; // the λ slider's wavelength, as the draw request converted it
    TLightSource source = TLightSource::Slider;
    std::vector<TSpectralLine> lines; // the light's lines; the slider's one at wavelengthNm
    std::unique_ptr<TIntensityTable> table = std::make_unique<TIntensityTable>();
    bool blackOnly = false; // drawn black ("Jen černě")
};
