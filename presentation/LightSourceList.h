#pragma once
// The light sources of the "Zdroj světla" submenu, in the menu's order: the item's object
// name and text, and the short name the λ row shows in place of the wavelength while the
// source is chosen. The menu builds its exclusive items from this list.
#include "ColorType.h"
#include "LightSources.h"
#include "UiText.h"

#include <array>
#include <optional>
#include <string_view>

struct TLightSourceItem {
    TLightSource source;
    std::string_view objectName;
    TUiText text;
    TUiText shortName; // empty for the slider, whose row shows its number
};

inline constexpr std::size_t LightSourceCount = 8;

const std::array<TLightSourceItem, LightSourceCount> &LightSourceList();
const TLightSourceItem &LightSourceItem(TLightSource source);

// The colour a light is shown in (the curve, the swatch): the slider's wavelength in the
// colour bands of the λ swatch, a source in its spectrum's colour; none where the wavelength
// has no colour (the caller keeps the one it had).
std::optional<TColor> LightDisplayColour(TLightSource source, double sliderWavelengthNm);
