#include "ExampleList.h"

namespace {

// Slider positions: D in mm, M, d in µm, λ in nm, p in tenths of a µm.
constexpr std::array<TExample, ExampleCount> Examples{{
    {"PrikladJedenOtvor", "Jeden otvor",
     "Ohyb na jednom otvoru p = 50 µm: minima tam, kde p·sin θ = mλ.",
     {2000, 1, 100, 546, 500}, -60, 60, 1500, TLightSource::Slider},
    {"PrikladYoung", "Youngův pokus",
     "Dva otvory 0,25 mm od sebe: proužky po D·λ/d = 4,4 mm pod obálkou jednoho otvoru.",
     {2000, 2, 250, 546, 200}, -30, 30, 1500, TLightSource::Slider},
    {"PrikladMrizkaPet", "Mřížka pěti otvorů",
     "Pět otvorů: ostrá hlavní maxima a mezi každými dvěma tři slabá vedlejší.",
     {2000, 5, 100, 546, 100}, -30, 30, 1500, TLightSource::Slider},
    {"PrikladChybejiciRady", "Chybějící řády (d = 4p)",
     "d = 4p: každý čtvrtý řád chybí, padne do minima jednoho otvoru.",
     {2000, 5, 100, 546, 250}, -60, 60, 3000, TLightSource::Slider},
    {"PrikladJemnaMrizka", "Jemná mřížka, velké úhly",
     "d = 2 µm: jen tři řády na každou stranu; sin θ = mλ/d, poloha D·tg θ roste k okraji rychleji.",
     {1000, 100, 2, 546, 5}, -2000, 2000, 9999, TLightSource::Slider},
    {"PrikladSodik", "Sodíkový dublet rozlišen",
     "1 000 otvorů rozliší čáry 589,0 a 589,6 nm v 1. řádu (potřeba λ/Δλ = 987).",
     {2000, 1000, 100, 546, 100}, 11.75, 11.84, 9999, TLightSource::SodiumLamp},
    {"PrikladBileSvetlo", "Bílé světlo na mřížce",
     "Bílé světlo: bílý nultý řád, duhové vyšší řády, od 2. řádu se překrývají.",
     {2000, 5, 100, 546, 100}, -40, 40, 3000, TLightSource::Incandescent},
}};

} // namespace

const std::array<TExample, ExampleCount> &ExampleList() {
    return Examples;
}
