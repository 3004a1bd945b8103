/*
 * Keeps one constant table of the light sources, ordered by enumerator value, so that a lookup is
 * plain indexing. Compile-time checks hold the table to that order and length. LightDisplayColour
 * takes one of two routes: the slider's wavelength goes through WavelengthColour, another source's
 * spectral lines through SourceColour and then StripColour.
 */
#include "LightSourceList.h"

#include "LightColour.h"
#include "WavelengthColour.h"

namespace {

constexpr std::array<TLightSourceItem, LightSourceCount> Items{{
    {TLightSource::Slider, "ZdrojPosuvnik", UiText("LightSourceList", "Podle posuvníku λ"), {}},
    {TLightSource::HeNeLaser, "ZdrojHeNe", UiText("LightSourceList", "He-Ne laser 632,8 nm"),
     UiText("LightSourceList", "He-Ne")},
    {TLightSource::GreenLaser, "ZdrojZelenyLaser", UiText("LightSourceList", "Zelený laser 532 nm"),
     UiText("LightSourceList", "zelený")},
    {TLightSource::VioletLaser, "ZdrojFialovyLaser",
     UiText("LightSourceList", "Fialový laser 405 nm"), UiText("LightSourceList", "fialový")},
    {TLightSource::SodiumLamp, "ZdrojSodik",
     UiText("LightSourceList", "Sodíková výbojka (589,0 a 589,6 nm)"),
     UiText("LightSourceList", "Na")},
    {TLightSource::MercuryLamp, "ZdrojRtut", UiText("LightSourceList", "Rtuťová výbojka"),
     UiText("LightSourceList", "Hg")},
    {TLightSource::HydrogenLamp, "ZdrojVodik", UiText("LightSourceList", "Vodíková výbojka"),
     UiText("LightSourceList", "H")},
    {TLightSource::Incandescent, "ZdrojBile", UiText("LightSourceList", "Bílé světlo (žárovka)"),
     UiText("LightSourceList", "bílé")},
}};

// Every source has exactly one item, at the index of its enumerator.
constexpr bool EverySourceInItsPlace() {
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (static_cast<std::size_t>(Items[i].source) != i)
            return false;
    return true;
}
static_assert(EverySourceInItsPlace());
// Ties LightSourceCount to the last item: Incandescent stands at index 7, and 7 + 1 must give 8.
static_assert(static_cast<std::size_t>(TLightSource::Incandescent) + 1 == LightSourceCount);

} // namespace

const std::array<TLightSourceItem, LightSourceCount> &LightSourceList() {
    return Items;
}

const TLightSourceItem &LightSourceItem(TLightSource source) {
    // There is no bounds check, so source must be one of the listed enumerators.
    return Items[static_cast<std::size_t>(source)];
}

std::optional<TColor> LightDisplayColour(TLightSource source, double sliderWavelengthNm) {
    if (source == TLightSource::Slider)
        return WavelengthColour(sliderWavelengthNm);
    // The spectrum's colour is shown at full intensity, 1.0; a source without a visible line falls
    // through to nullopt.
    if (const std::optional<TLinearRgb> rgb = SourceColour(SourceLines(source, sliderWavelengthNm)))
        return StripColour(*rgb, 1.0);
    return std::nullopt;
}
