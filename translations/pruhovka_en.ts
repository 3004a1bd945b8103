<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs">
<context>
    <name>ChartDescription</name>
    <message>
        <source>Intenzita podle polohy</source>
        <translation>Intensity against position</translation>
    </message>
    <message>
        <source>Intenzita podle úhlu</source>
        <translation>Intensity against angle</translation>
    </message>
    <message>
        <source>žádné hlavní maximum v rozsahu</source>
        <translation>no principal maximum in the range</translation>
    </message>
    <message>
        <source>%1 hlavních maxim od %2 do %3 %4</source>
        <translation>%1 principal maxima from %2 to %3 %4</translation>
    </message>
    <message>
        <source>hlavní maxima v %1 %2</source>
        <translation>principal maxima at %1 %2</translation>
    </message>
    <message>
        <source>%1; zatím nic nevykresleno</source>
        <translation>%1; nothing drawn yet</translation>
    </message>
    <message>
        <source>hlavní maximum v %1 %2</source>
        <translation>principal maximum at %1 %2</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Obrázek SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Neznámý formát obrázku „%1“: graf lze uložit jako PNG, SVG nebo PDF.</source>
        <translation>Unknown picture format “%1”: the chart can be saved as PNG, SVG or PDF.</translation>
    </message>
    <message>
        <source>bez přípony</source>
        <translation>no suffix</translation>
    </message>
    <message>
        <source>Obrázek se nepodařilo vytvořit.</source>
        <translation>The picture could not be made.</translation>
    </message>
    <message>
        <source>Soubor nelze vytvořit.</source>
        <translation>The file cannot be created.</translation>
    </message>
    <message>
        <source>Soubor se nepodařilo zapsat celý.</source>
        <translation>The file could not be written in full.</translation>
    </message>
    <message>
        <source>Soubor se nepodařilo dokončit.</source>
        <translation>The file could not be completed.</translation>
    </message>
</context>
<context>
    <name>CursorReadoutOverlay</name>
    <message>
        <source>mimo vypočtený rozsah</source>
        <translation>outside the computed range</translation>
    </message>
    <message>
        <source> (fixovaná: %1)</source>
        <translation> (held: %1)</translation>
    </message>
</context>
<context>
    <name>CurveParameters</name>
    <message>
        <source>aktuální: %1</source>
        <translation>current: %1</translation>
    </message>
    <message>
        <source>fixováno: %1</source>
        <translation>held: %1</translation>
    </message>
</context>
<context>
    <name>DrawRequest</name>
    <message>
        <source>Minimální hodnota na ose x větší nebo rovna maximální.</source>
        <translation>The minimum of the x axis is greater than or equal to its maximum.</translation>
    </message>
    <message>
        <source>Příliš malý počet kroků</source>
        <translation>Too few steps</translation>
    </message>
    <message>
        <source>Příliš velký počet kroků, maximálně 9 999</source>
        <translation>Too many steps, at most 9 999</translation>
    </message>
    <message>
        <source>Rozsah na ose x nelze zobrazit.</source>
        <translation>The range of the x axis cannot be shown.</translation>
    </message>
</context>
<context>
    <name>ExactPeaksOverlay</name>
    <message>
        <source>kresleno přesně po pixelech</source>
        <translation>drawn exactly per pixel</translation>
    </message>
</context>
<context>
    <name>ExampleList</name>
    <message>
        <source>Jeden otvor</source>
        <translation>One aperture</translation>
    </message>
    <message>
        <source>Ohyb na jednom otvoru p = 50 µm: minima tam, kde p·sin θ = mλ.</source>
        <translation>Diffraction by one aperture p = 50 µm: minima where p·sin θ = mλ.</translation>
    </message>
    <message>
        <source>Youngův pokus</source>
        <translation>Young&apos;s experiment</translation>
    </message>
    <message>
        <source>Dva otvory 0,25 mm od sebe: proužky po D·λ/d = 4,4 mm pod obálkou jednoho otvoru.</source>
        <translation>Two apertures 0.25 mm apart: fringes every D·λ/d = 4.4 mm under the envelope of one aperture.</translation>
    </message>
    <message>
        <source>Mřížka pěti otvorů</source>
        <translation>Grating of five apertures</translation>
    </message>
    <message>
        <source>Pět otvorů: ostrá hlavní maxima a mezi každými dvěma tři slabá vedlejší.</source>
        <translation>Five apertures: sharp principal maxima and three weak secondary maxima between each two.</translation>
    </message>
    <message>
        <source>Chybějící řády (d = 4p)</source>
        <translation>Missing orders (d = 4p)</translation>
    </message>
    <message>
        <source>d = 4p: každý čtvrtý řád chybí, padne do minima jednoho otvoru.</source>
        <translation>d = 4p: every fourth order is missing, it falls on a minimum of one aperture.</translation>
    </message>
    <message>
        <source>Jemná mřížka, velké úhly</source>
        <translation>Fine grating, large angles</translation>
    </message>
    <message>
        <source>d = 2 µm: jen tři řády na každou stranu; sin θ = mλ/d, poloha D·tg θ roste k okraji rychleji.</source>
        <translation>d = 2 µm: only three orders on each side; sin θ = mλ/d, the position D·tan θ grows faster towards the edge.</translation>
    </message>
    <message>
        <source>Sodíkový dublet rozlišen</source>
        <translation>Sodium doublet resolved</translation>
    </message>
    <message>
        <source>1 000 otvorů rozliší čáry 589,0 a 589,6 nm v 1. řádu (potřeba λ/Δλ = 987).</source>
        <translation>1 000 apertures resolve the lines 589.0 and 589.6 nm in the 1st order (λ/Δλ = 987 needed).</translation>
    </message>
    <message>
        <source>Bílé světlo na mřížce</source>
        <translation>White light on a grating</translation>
    </message>
    <message>
        <source>Bílé světlo: bílý nultý řád, duhové vyšší řády, od 2. řádu se překrývají.</source>
        <translation>White light: a white zeroth order, rainbow higher orders, overlapping from the 2nd order on.</translation>
    </message>
</context>
<context>
    <name>FringeStrip</name>
    <message>
        <source>neviditelné</source>
        <translation>invisible</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>NÁPOVĚDA</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>Základní informace</source>
        <translation>Basic information</translation>
    </message>
    <message>
        <source>Program slouží k výpočtu pruhovka na čtvercovém otvoru a lineární mřížce.</source>
        <translation>The program computes the fringe pattern of a square aperture and a linear grating.</translation>
    </message>
    <message>
        <source>Používá se Fraunhoferova aproximace.</source>
        <translation>It uses the Fraunhofer approximation.</translation>
    </message>
    <message>
        <source>Základní vztahy lze nalést ve skriptech Úvod do optiky v kapitole III. </source>
        <translation>The basic relations can be found in the lecture notes Introduction to Optics, chapter III. </translation>
    </message>
    <message>
        <source>Vstupní hodnoty</source>
        <translation>Input values</translation>
    </message>
    <message>
        <source>D = vzdálenost stínítka od mřížky.</source>
        <translation>D = distance of the screen from the grating.</translation>
    </message>
    <message>
        <source>M = počet otvorů.</source>
        <translation>M = number of apertures.</translation>
    </message>
    <message>
        <source>d = vzdálenost otvorů na mřížce.</source>
        <translation>d = spacing of the apertures on the grating.</translation>
    </message>
    <message>
        <source>lambda = vlnová délka záření, v grafu se zobrazuje i příslušná barva (přibližně).</source>
        <translation>lambda = wavelength of the light; the chart also shows its colour (approximately).</translation>
    </message>
    <message>
        <source>p = rozměr pruhovkového otvoru ve směru rovnoběžném s mřížkou.</source>
        <translation>p = size of the aperture in the direction parallel to the grating.</translation>
    </message>
    <message>
        <source>Poznámky k výpočtu</source>
        <translation>Notes on the computation</translation>
    </message>
    <message>
        <source>Pro M = 1 se jedná o pruhovku na otvoru, pro M = 2 Youngův pokus.</source>
        <translation>M = 1 gives the pattern of a single aperture, M = 2 Young&apos;s experiment.</translation>
    </message>
    <message>
        <source>Graf se vykresluje automaticky pokud není vypnuto políčko Auto.</source>
        <translation>The chart is drawn automatically unless the Auto box is unticked.</translation>
    </message>
    <message>
        <source>Dvojklikem na graf se zobrazí poloha ve směru x.</source>
        <translation>A double-click on the chart shows the position in the x direction.</translation>
    </message>
    <message>
        <source>Vybranou oblast grafu lze zvětšit kliknutím a tažením myši doprava, tažením doleva se vrátí původní velikost.</source>
        <translation>Zoom into an area of the chart by clicking and dragging the mouse to the right; dragging to the left restores the original size.</translation>
    </message>
    <message>
        <source>Pokud je zaškrtnuto Fixuj, tak se zobrazená křivka nepřekreslí, ale objeví nová.</source>
        <translation>When Hold is ticked, the curve shown is not redrawn, and a new one appears beside it.</translation>
    </message>
</context>
<context>
    <name>LegendOverlay</name>
    <message>
        <source>%1 (fixováno)</source>
        <translation>%1 (held)</translation>
    </message>
</context>
<context>
    <name>LightSourceList</name>
    <message>
        <source>Podle posuvníku λ</source>
        <translation>From the λ slider</translation>
    </message>
    <message>
        <source>He-Ne laser 632,8 nm</source>
        <translation>He-Ne laser 632.8 nm</translation>
    </message>
    <message>
        <source>He-Ne</source>
        <translation>He-Ne</translation>
    </message>
    <message>
        <source>Zelený laser 532 nm</source>
        <translation>Green laser 532 nm</translation>
    </message>
    <message>
        <source>zelený</source>
        <translation>green</translation>
    </message>
    <message>
        <source>Fialový laser 405 nm</source>
        <translation>Violet laser 405 nm</translation>
    </message>
    <message>
        <source>fialový</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>Sodíková výbojka (589,0 a 589,6 nm)</source>
        <translation>Sodium lamp (589.0 and 589.6 nm)</translation>
    </message>
    <message>
        <source>Na</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>Rtuťová výbojka</source>
        <translation>Mercury lamp</translation>
    </message>
    <message>
        <source>Hg</source>
        <translation>Hg</translation>
    </message>
    <message>
        <source>Vodíková výbojka</source>
        <translation>Hydrogen lamp</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Bílé světlo (žárovka)</source>
        <translation>White light (incandescent lamp)</translation>
    </message>
    <message>
        <source>bílé</source>
        <translation>white</translation>
    </message>
</context>
<context>
    <name>NearFieldView</name>
    <message>
        <source>počítám blízké pole… %1 %</source>
        <translation>computing the near field… %1 %</translation>
    </message>
</context>
<context>
    <name>PatternFactsBox</name>
    <message>
        <source>%1 až %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>žádné</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Jeden otvor: 1. minimum v x = %1</source>
        <translation>One aperture: 1st minimum at x = %1</translation>
    </message>
    <message>
        <source>není (λ ≥ d)</source>
        <translation>none (λ ≥ d)</translation>
    </message>
    <message>
        <source>Proužky po λD/d = %1 mm, 1. řád v x = %2</source>
        <translation>Fringes every λD/d = %1 mm, 1st order at x = %2</translation>
    </message>
    <message>
        <source>Nejvyšší řád m = %1 (m &lt; d/λ)</source>
        <translation>Highest order m = %1 (m &lt; d/λ)</translation>
    </message>
    <message>
        <source>Chybí řády %1 (d/p = %2)</source>
        <translation>Missing orders %1 (d/p = %2)</translation>
    </message>
    <message>
        <source>Fraunhoferova aproximace platí</source>
        <translation>the Fraunhofer approximation holds</translation>
    </message>
    <message>
        <source>Fraunhoferova aproximace platí přibližně, viz Blízké pole (Fresnel)</source>
        <translation>the Fraunhofer approximation holds roughly, see Near field (Fresnel)</translation>
    </message>
    <message>
        <source>Fraunhoferova aproximace neplatí, viz Blízké pole (Fresnel)</source>
        <translation>the Fraunhofer approximation does not hold, see Near field (Fresnel)</translation>
    </message>
    <message>
        <source>křivka je podvzorkovaná: zapněte Přesná maxima nebo zvyšte Kroků</source>
        <translation>the curve is undersampled: switch on Exact maxima or raise Steps</translation>
    </message>
    <message>
        <source>otvory se překrývají (p &gt; d)</source>
        <translation>the apertures overlap (p &gt; d)</translation>
    </message>
    <message>
        <source>p je srovnatelné s λ: výsledek je jen přibližný</source>
        <translation>p is comparable to λ: the result is only approximate</translation>
    </message>
</context>
<context>
    <name>PictureFileChooser</name>
    <message>
        <source>Uložit graf</source>
        <translation>Save chart</translation>
    </message>
</context>
<context>
    <name>PlotDataText</name>
    <message>
        <source>poloha [mm]	úhel [°]	intenzita</source>
        <translation>position [mm]	angle [°]	intensity</translation>
    </message>
    <message>
        <source>poloha [mm] (fixováno)	úhel [°] (fixováno)	intenzita (fixováno)</source>
        <translation>position [mm] (held)	angle [°] (held)	intensity (held)</translation>
    </message>
</context>
<context>
    <name>PlottedPoints</name>
    <message>
        <source>aktuální křivka</source>
        <translation>current curve</translation>
    </message>
    <message>
        <source>fixovaná křivka</source>
        <translation>held curve</translation>
    </message>
</context>
<context>
    <name>ResolvingPowerNote</name>
    <message>
        <source>%1. řád: chybí (minimum jednoho otvoru)</source>
        <translation>order %1: missing (a minimum of one aperture)</translation>
    </message>
    <message>
        <source>%1. řád: R = %2 ≥ %3, rozlišeno</source>
        <translation>order %1: R = %2 ≥ %3, resolved</translation>
    </message>
    <message>
        <source>%1. řád: R = %2 &lt; %3, nerozlišeno</source>
        <translation>order %1: R = %2 &lt; %3, not resolved</translation>
    </message>
    <message>
        <source>Čáry %1 a %2 nm: potřeba λ/Δλ = %3</source>
        <translation>Lines %1 and %2 nm: λ/Δλ = %3 needed</translation>
    </message>
    <message>
        <source>1. až %1. řád mimo rozsah</source>
        <translation>orders 1 to %1 outside the range</translation>
    </message>
</context>
<context>
    <name>RulerOverlay</name>
    <message>
        <source>proužků: %1</source>
        <translation>fringes: %1</translation>
    </message>
</context>
<context>
    <name>ScreenView</name>
    <message>
        <source>Zatím nic nevykresleno</source>
        <translation>Nothing drawn yet</translation>
    </message>
    <message>
        <source>fixováno</source>
        <translation>held</translation>
    </message>
    <message>
        <source>aktuální</source>
        <translation>current</translation>
    </message>
</context>
<context>
    <name>SliderRowLayout</name>
    <message>
        <source>vzdálenost stínítka D</source>
        <translation>screen distance D</translation>
    </message>
    <message>
        <source>posuvník vzdálenosti stínítka, %1 m</source>
        <translation>screen distance slider, %1 m</translation>
    </message>
    <message>
        <source>počet otvorů M</source>
        <translation>number of apertures M</translation>
    </message>
    <message>
        <source>posuvník počtu otvorů, %1</source>
        <translation>number of apertures slider, %1</translation>
    </message>
    <message>
        <source>vzdálenost otvorů d</source>
        <translation>aperture spacing d</translation>
    </message>
    <message>
        <source>posuvník vzdálenosti otvorů, %1 mm</source>
        <translation>aperture spacing slider, %1 mm</translation>
    </message>
    <message>
        <source>vlnová délka λ</source>
        <translation>wavelength λ</translation>
    </message>
    <message>
        <source>posuvník vlnové délky, %1 nm</source>
        <translation>wavelength slider, %1 nm</translation>
    </message>
    <message>
        <source>rozměr otvoru p</source>
        <translation>aperture size p</translation>
    </message>
    <message>
        <source>posuvník rozměru otvoru, %1 µm</source>
        <translation>aperture size slider, %1 µm</translation>
    </message>
</context>
<context>
    <name>Tnapoveda</name>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>text nápovědy</source>
        <translation>help text</translation>
    </message>
</context>
<context>
    <name>ToolList</name>
    <message>
        <source>Proužky na stínítku</source>
        <translation>Fringes on the screen</translation>
    </message>
    <message>
        <source>Pod grafem pruh s obrazem na stínítku: jas podle intenzity, barva podle světla.</source>
        <translation>A strip under the chart with the picture on the screen: brightness from the intensity, colour from the light.</translation>
    </message>
    <message>
        <source>Obálka jednoho otvoru</source>
        <translation>Single-aperture envelope</translation>
    </message>
    <message>
        <source>Čárkovaně intenzita jediného otvoru, pod kterou leží hlavní maxima mřížky.</source>
        <translation>Dashed, the intensity of a single aperture, under which the grating&apos;s principal maxima lie.</translation>
    </message>
    <message>
        <source>Polohy hlavních maxim</source>
        <translation>Positions of the principal maxima</translation>
    </message>
    <message>
        <source>Tečkované svislé čáry v místech d·sin θ = mλ, nad grafem jejich řády m.</source>
        <translation>Dotted vertical lines where d·sin θ = mλ, their orders m above the chart.</translation>
    </message>
    <message>
        <source>Osa intenzity 0 až 1</source>
        <translation>Intensity axis 0 to 1</translation>
    </message>
    <message>
        <source>Svislá osa vždy od 0 do 1, aby šly výšky křivek porovnat.</source>
        <translation>The vertical axis always from 0 to 1, so that the heights of curves can be compared.</translation>
    </message>
    <message>
        <source>Odečet u kurzoru</source>
        <translation>Readout at the cursor</translation>
    </message>
    <message>
        <source>Pod myší poloha, úhel, intenzita a řád m = d·sin θ / λ.</source>
        <translation>Under the mouse: position, angle, intensity and order m = d·sin θ / λ.</translation>
    </message>
    <message>
        <source>Pravítko</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>Dva posuvné kurzory A a B: vzdálenost, rozdíl úhlů a počet proužků mezi nimi.</source>
        <translation>Two movable cursors A and B: the distance, the angle difference and the number of fringes between them.</translation>
    </message>
    <message>
        <source>Legenda s parametry</source>
        <translation>Legend with parameters</translation>
    </message>
    <message>
        <source>Legenda s barvou a parametry každé křivky.</source>
        <translation>A legend with the colour and the parameters of each curve.</translation>
    </message>
    <message>
        <source>Přesná maxima</source>
        <translation>Exact maxima</translation>
    </message>
    <message>
        <source>Křivka kreslená přesně po pixelech: každý sloupec od nejmenší po největší intenzitu, i úzká maxima, která body tabulky minou.</source>
        <translation>The curve drawn exactly per pixel: each column from the lowest to the highest intensity, narrow maxima that the table&apos;s points miss included.</translation>
    </message>
    <message>
        <source>Blízké pole (Fresnel)</source>
        <translation>Near field (Fresnel)</translation>
    </message>
    <message>
        <source>Čárkovaně intenzita na stínítku bez přiblížení vzdáleného pole (Fresnelovy integrály).</source>
        <translation>Dashed, the intensity on the screen without the far-field approximation (Fresnel integrals).</translation>
    </message>
    <message>
        <source>Údaje o obrazci</source>
        <translation>Pattern facts</translation>
    </message>
    <message>
        <source>Vpravo nahoře vzdálenost proužků, nejvyšší řád, chybějící řády, Fresnelovo číslo a varování, kde křivce nelze věřit.</source>
        <translation>Upper right: the fringe spacing, the highest order, missing orders, the Fresnel number and warnings where the curve cannot be trusted.</translation>
    </message>
</context>
<context>
    <name>Toprogramu</name>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Pruhovka na čtvercovém otvoru a lineární mřížce</source>
        <translation>Fringes of a square aperture and a linear grating</translation>
    </message>
    <message>
        <source>(otvor, Youngův pokus, mřížka)</source>
        <translation>(aperture, Young&apos;s experiment, grating)</translation>
    </message>
    <message>
        <source>Verze:      1.0</source>
        <translation>Version:    1.0</translation>
    </message>
    <message>
        <source>Vydání:    březen 2005</source>
        <translation>Released:  March 2005</translation>
    </message>
    <message>
        <source>Výukový program z vlnové optiky</source>
        <translation>A teaching program of wave optics</translation>
    </message>
    <message>
        <source>Připomínky sdělte svému vyučujícímu.</source>
        <translation>Please send comments to your teacher.</translation>
    </message>
</context>
<context>
    <name>Tstinitko</name>
    <message>
        <source>Lineární</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Jako oko</source>
        <translation>Like the eye</translation>
    </message>
    <message>
        <source>Logaritmická</source>
        <translation>Logarithmic</translation>
    </message>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Stínítko</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>obraz na stínítku ve dvou rozměrech</source>
        <translation>the picture on the screen in two dimensions</translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Expozice:</source>
        <translation>Exposure:</translation>
    </message>
    <message>
        <source>Rozsah [dekády]:</source>
        <translation>Range [decades]:</translation>
    </message>
    <message>
        <source>Jas:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Obrázek se nepodařilo uložit do %1: %2</source>
        <translation>The picture could not be saved to %1: %2</translation>
    </message>
    <message>
        <source>CHYBA</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>Tzakladni</name>
    <message>
        <source>posuvník vlnové délky, vypnutý: světlo %1</source>
        <translation>wavelength slider, off: light %1</translation>
    </message>
    <message>
        <source>CHYBA</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Graf se nepodařilo uložit do %1: %2</source>
        <translation>The chart could not be saved to %1: %2</translation>
    </message>
    <message>
        <source>Pruhovka na čtvercovém otvoru a lineární mřížce</source>
        <translation>Fringes of a square aperture and a linear grating</translation>
    </message>
    <message>
        <source>Parametry</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>přibližná barva světla</source>
        <translation>approximate colour of the light</translation>
    </message>
    <message>
        <source>Vykresli</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Graf</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Od:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Do:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Kroků:</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>rozsah na stínítku od, mm</source>
        <translation>screen range from, mm</translation>
    </message>
    <message>
        <source>rozsah na stínítku do, mm</source>
        <translation>screen range to, mm</translation>
    </message>
    <message>
        <source>počet kroků</source>
        <translation>number of steps</translation>
    </message>
    <message>
        <source>vykreslí křivku podle posuvníků a rozsahu</source>
        <translation>draws the curve for the sliders and the range</translation>
    </message>
    <message>
        <source>ukončí program</source>
        <translation>quits the program</translation>
    </message>
    <message>
        <source>Závislost na</source>
        <translation>Plotted against</translation>
    </message>
    <message>
        <source>Poloze</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Úhlu</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Další</source>
        <translation>More</translation>
    </message>
    <message>
        <source>poloha odečtená dvojklikem na graf</source>
        <translation>position read by a double-click on the chart</translation>
    </message>
    <message>
        <source>Jen černě</source>
        <translation>Black only</translation>
    </message>
    <message>
        <source>Fixuj</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>všechny křivky černě</source>
        <translation>all curves in black</translation>
    </message>
    <message>
        <source>ponechá zobrazenou křivku a další vykreslí vedle ní</source>
        <translation>keeps the curve shown and draws the next one beside it</translation>
    </message>
    <message>
        <source>překreslí při každém pohybu posuvníku</source>
        <translation>redraws at every slider move</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>O programu </source>
        <translation>About </translation>
    </message>
    <message>
        <source>Nástroje</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Pohled na stínítko</source>
        <translation>View of the screen</translation>
    </message>
    <message>
        <source>Režim pro projektor</source>
        <translation>Projector mode</translation>
    </message>
    <message>
        <source>Větší písmo, silnější čáry a kontrastnější fixovaná křivka pro promítání v učebně.</source>
        <translation>Larger fonts, thicker lines and a higher-contrast held curve for projecting in a classroom.</translation>
    </message>
    <message>
        <source>Uložit graf…</source>
        <translation>Save chart…</translation>
    </message>
    <message>
        <source>Kopírovat data</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <source>normovaná intenzita</source>
        <translation>normalised intensity</translation>
    </message>
    <message>
        <source>poloha na stínítku [mm]</source>
        <translation>position on the screen [mm]</translation>
    </message>
    <message>
        <source>úhlová poloha na stínítku [deg]</source>
        <translation>angular position on the screen [deg]</translation>
    </message>
    <message>
        <source>graf intenzity podle polohy</source>
        <translation>chart of intensity against position</translation>
    </message>
    <message>
        <source>graf intenzity podle úhlu</source>
        <translation>chart of intensity against angle</translation>
    </message>
    <message>
        <source>Zdroj světla</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>Příklady</source>
        <translation>Examples</translation>
    </message>
</context>
</TS>
