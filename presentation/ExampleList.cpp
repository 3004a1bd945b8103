/*
 * Holds the ready set-ups as one constant table, built at compile time and handed out by
 * reference. The explanations quote numbers that follow from their own row, so a changed slider
 * position needs its text checked: Young's 4,4 mm is 2 m · 546 nm / 250 µm. The ranges depend on
 * the sliders in the same way: the sodium lines' first orders fall at about 11.78 and 11.79 mm,
 * inside a window just 0.09 mm wide. A new row also needs a larger ExampleCount.
 */
#include "ExampleList.h"

namespace {

// Slider positions: D in mm, M, d in µm, λ in nm, p in tenths of a µm.
constexpr std::array<TExample, ExampleCount> Examples{{
    {"PrikladJedenOtvor",
     UiText("ExampleList", "Jeden otvor"),
     UiText("ExampleList", "Ohyb na jednom otvoru p = 50 µm: minima tam, kde p·sin θ = mλ."),
     {2000, 1, 100, 546, 500},
     -60,
     60,
     1500,
     TLightSource::Slider},
    {"PrikladYoung",
     UiText("ExampleList", "Youngův pokus"),
     UiText("ExampleList",
            "Dva otvory 0,25 mm od sebe: proužky po D·λ/d = 4,4 mm pod obálkou jednoho otvoru."),
     {2000, 2, 250, 546, 200},
     -30,
     30,
     1500,
     TLightSource::Slider},
    {"PrikladMrizkaPet",
     UiText("ExampleList", "Mřížka pěti otvorů"),
     UiText("ExampleList",
            "Pět otvorů: ostrá hlavní maxima a mezi každými dvěma tři slabá vedlejší."),
     {2000, 5, 100, 546, 100},
     -30,
     30,
     1500,
     TLightSource::Slider},
    {"PrikladChybejiciRady",
     UiText("ExampleList", "Chybějící řády (d = 4p)"),
     UiText("ExampleList", "d = 4p: každý čtvrtý řád chybí, padne do minima jednoho otvoru."),
     {2000, 5, 100, 546, 250},
     -60,
     60,
     3000,
     TLightSource::Slider},
    {"PrikladJemnaMrizka",
     UiText("ExampleList", "Jemná mřížka, velké úhly"),
     UiText("ExampleList", "d = 2 µm: jen tři řády na každou stranu; sin θ = mλ/d, poloha D·tg θ "
                           "roste k okraji rychleji."),
     {1000, 100, 2, 546, 5},
     -2000,
     2000,
     9999,
     TLightSource::Slider},
    {"PrikladSodik",
     UiText("ExampleList", "Sodíkový dublet rozlišen"),
     UiText("ExampleList",
            "1 000 otvorů rozliší čáry 589,0 a 589,6 nm v 1. řádu (potřeba λ/Δλ = 987)."),
     {2000, 1000, 100, 546, 100},
     11.75,
     11.84,
     9999,
     TLightSource::SodiumLamp},
    {"PrikladBileSvetlo",
     UiText("ExampleList", "Bílé světlo na mřížce"),
     UiText("ExampleList",
            "Bílé světlo: bílý nultý řád, duhové vyšší řády, od 2. řádu se překrývají."),
     {2000, 5, 100, 546, 100},
     -40,
     40,
     3000,
     TLightSource::Incandescent},
}};

} // namespace

// The table lives as long as the program, so the reference may be kept.
const std::array<TExample, ExampleCount> &ExampleList() {
    return Examples;
}
