/*
 * Builds the text of the facts box from one curve and hands it to both charts. PatternFactsText
 * first reduces the curve to two setups, at its shortest and at its longest line, and the line
 * builders work from these: some give a span between the two, others use the one setup where the
 * fact is most critical. A builder with nothing to say returns an empty string, which AddLine
 * drops. The warnings are appended last, followed by the resolving-power note.
 */
#include "PatternFactsBox.h"

#include "Chart.h"
#include "CurveDocument.h"
#include "CurveReading.h"
#include "PatternFacts.h"
#include "PlotCurve.h"
#include "PlotValues.h"
#include "ResolvingPowerNote.h"
#include "TranslatedText.h"

#include <algorithm>
#include <cmath>

namespace {

// Missing orders (a pair +-m as one) listed before the list ends in an ellipsis.
constexpr std::size_t ListedMissingOrders = 6;

// A number to three significant digits; below 0,001 (N_F spans many decades) as "2,5·10⁻⁷".
std::string ThreeDigits(double value) {
    // Zero and non-finite values have no usable decimal magnitude (log10 of 0 is minus infinity),
    // so they skip the scaling.
    if (value == 0.0 || !std::isfinite(value))
        return DecimalsText(value, 0);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    // Decimals are what is left of three digits: 0.0123 has magnitude -2 and gets 2 + 2 = 4
    // decimals, 0.0123; 632.8 has magnitude 2 and gets none, 633.
    if (magnitude >= -3)
        return DecimalsText(value, std::max(0, 2 - magnitude));
    static const char *const Superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string exponent = "⁻";
    // The magnitude is at most -4 here, so its negation prints as digits alone and each one is a
    // valid index into Superscripts.
    for (const char digit : std::to_string(-magnitude))
        exponent += Superscripts[digit - '0'];
    // The mantissa keeps one decimal: 2.5e-7 has magnitude -7, so 2.5 is followed by the
    // exponent's minus and a raised 7.
    return DecimalsText(value / std::pow(10.0, magnitude), 1) + "·10" + exponent;
}

std::string MmText(double metres) {
    return ThreeDigits(metres * 1000.0);
}

// The curve's setup at its shortest and at its longest line.
struct TLineSetups {
    TSetup shortest, longest;
    bool oneWavelength;
};

TLineSetups LineSetups(const TCurve &curve) {
    TLineSetups setups{curve.setup, curve.setup, true};
    // The slider's wavelength is already in the setup, so both ends stay equal to it.
    if (curve.source == TLightSource::Slider || curve.lines.empty())
        return setups;
    // Front and back are taken as the shortest and longest line, so curve.lines must be in
    // ascending order of wavelength.
    setups.shortest.lambda = curve.lines.front().wavelengthNm * 1e-9;
    setups.longest.lambda = curve.lines.back().wavelengthNm * 1e-9;
    setups.oneWavelength = curve.lines.size() == 1;
    return setups;
}

// One value, or the span from the shortest line's to the longest line's.
template <typename TValueText>
std::string SpanText(const TLineSetups &setups, TValueText text) {
    const std::string shortest = text(setups.shortest), longest = text(setups.longest);
    // The texts are compared, not the values, so a difference lost in rounding shows as one value:
    // spacings of 1.178 mm and 1.1792 mm both read 1.18.
    return shortest == longest
               ? shortest
               : TranslatedUtf8(UiText("PatternFactsBox", "%1 až %2"), {shortest, longest});
}

std::string FringeLine(const TLineSetups &setups) {
    // A single aperture has no fringe spacing, so it gets its first minimum instead.
    if (setups.shortest.M <= 1.0) {
        const auto minimum = [](const TSetup &s) {
            TSetup byAperture = s;
            byAperture.d = s.p; // a single aperture's minima lie where a grating of pitch p has orders
            const std::optional<double> x = FirstOrderPosition(byAperture);
            return x ? MmText(*x) + " mm" : TranslatedUtf8(UiText("PatternFactsBox", "žádné"));
        };
        return TranslatedUtf8(UiText("PatternFactsBox", "Jeden otvor: 1. minimum v x = %1"),
                              {SpanText(setups, minimum)});
    }
    const std::string spacing =
        SpanText(setups, [](const TSetup &s) { return MmText(FringeSpacing(s)); });
    const auto first = [](const TSetup &s) {
        const std::optional<double> x = FirstOrderPosition(s);
        return x ? MmText(*x) + " mm" : TranslatedUtf8(UiText("PatternFactsBox", "není (λ ≥ d)"));
    };
    return TranslatedUtf8(UiText("PatternFactsBox", "Proužky po λD/d = %1 mm, 1. řád v x = %2"),
                          {spacing, SpanText(setups, first)});
}

std::string HighestOrderLine(const TLineSetups &setups) {
    // The highest order falls as the wavelength grows, so the ends are swapped to make the span
    // read upwards. For d = 2 µm, 632.8 nm allows order 3 and 405 nm order 4.
    const TLineSetups ascending{setups.longest, setups.shortest, setups.oneWavelength};
    const std::string m = SpanText(
        ascending, [](const TSetup &s) { return std::to_string(HighestExistingOrder(s)); });
    return TranslatedUtf8(UiText("PatternFactsBox", "Nejvyšší řád m = %1 (m < d/λ)"), {m});
}

// The orders nearest the axis first, a pair m and -m as "±m".
std::string OrderListText(std::vector<long long> orders) {
    // Sorts by distance from the axis, the positive order before its negative. From -4, -2, 2, 4,
    // 6 this makes 2, -2, 4, -4, 6, which the loop below writes as ±2, ±4, 6; the 6 stands alone
    // because -6 is not in the range.
    std::sort(orders.begin(), orders.end(), [](long long a, long long b) {
        return std::abs(a) != std::abs(b) ? std::abs(a) < std::abs(b) : a > b;
    });
    const auto has = [&orders](long long m) {
        return std::find(orders.begin(), orders.end(), m) != orders.end();
    };
    std::vector<std::string> items;
    for (const long long m : orders) {
        if (m < 0 && has(-m))
            continue; // written with its pair
        items.push_back(m > 0 && has(-m) ? "±" + std::to_string(m) : std::to_string(m));
    }
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < ListedMissingOrders; ++i)
        text += (i > 0 ? ", " : "") + items[i];
    if (items.size() > ListedMissingOrders)
        text += ", …";
    return text;
}

std::string MissingOrdersLine(const TSetup &shortest, double xmin, double xmax) {
    // The last argument comes to 14, seven pairs: one item more than ListedMissingOrders, which is
    // what the ellipsis needs.
    const std::vector<long long> missing = MissingOrdersInRange(shortest, xmin, xmax, 2 * ListedMissingOrders + 2);
    if (missing.empty())
        return {};
    // The step is dereferenced unchecked; this relies on missing orders existing only where d/p
    // gives a step.
    return TranslatedUtf8(UiText("PatternFactsBox", "Chybí řády %1 (d/p = %2)"),
                          {OrderListText(missing), std::to_string(*MissingOrderStep(shortest))});
}

std::string FresnelLine(const TSetup &shortest) {
    const double number = FresnelNumber(shortest);
    TUiText verdict{};
    switch (FarFieldValidity(number)) {
    case TFarFieldValidity::Holds:
        verdict = UiText("PatternFactsBox", "Fraunhoferova aproximace platí");
        break;
    case TFarFieldValidity::Roughly:
        verdict = UiText("PatternFactsBox",
                         "Fraunhoferova aproximace platí přibližně, viz Blízké pole (Fresnel)");
        break;
    case TFarFieldValidity::Fails:
        verdict = UiText("PatternFactsBox",
                         "Fraunhoferova aproximace neplatí, viz Blízké pole (Fresnel)");
        break;
    }
    return "N_F = " + ThreeDigits(number) + ": " + TranslatedUtf8(verdict);
}

double TableStep(const TIntensityTable &table) {
    // The average spacing of the table's positions. It needs at least two points, or the division
    // is by zero; PatternFactsText returns early for fewer.
    return (table.x[table.count - 1] - table.x[0]) / static_cast<double>(table.count - 1);
}

void AddLine(std::string &text, const std::string &line) {
    if (line.empty())
        return;
    if (!text.empty())
        text += '\n';
    text += line;
}

} // namespace

std::string PatternFactsText(const TCurve &curve) {
    const TIntensityTable &table = *curve.table;
    if (table.count < 2)
        return {};
    const TLineSetups setups = LineSetups(curve);
    const double xmin = table.x[0], xmax = table.x[table.count - 1];
    std::string text = FringeLine(setups);
    // Highest and missing orders belong to a grating, so a single aperture gets neither line.
    if (setups.shortest.M > 1.0) {
        AddLine(text, HighestOrderLine(setups));
        AddLine(text, MissingOrdersLine(setups.shortest, xmin, xmax));
    }
    AddLine(text, FresnelLine(setups.shortest));
    // The shortest wavelength has the narrowest fringes, so it is the first for which the table's
    // step becomes too coarse.
    if (Undersampled(setups.shortest, TableStep(table)))
        AddLine(text, TranslatedUtf8(UiText(
                          "PatternFactsBox",
                          "křivka je podvzorkovaná: zapněte Přesná maxima nebo zvyšte Kroků")));
    if (AperturesOverlap(setups.shortest))
        AddLine(text, TranslatedUtf8(UiText("PatternFactsBox", "otvory se překrývají (p > d)")));
    // Here the longest wavelength is the critical one, as p is smallest in proportion to it.
    if (ApertureComparableToWavelength(setups.longest))
        AddLine(text, TranslatedUtf8(UiText("PatternFactsBox",
                                            "p je srovnatelné s λ: výsledek je jen přibližný")));
    AddLine(text, ResolvingPowerNoteText(curve));
    return text;
}

void ShowPatternFacts(const TCurveDocument &document, const TPlotTargets &targets) {
    const TCurve *live = document.Live();
    const bool on = document.Tools().IsOn(TTool::PatternFacts) && live;
    // With the tool off or no live curve the text is empty, and it is still set below so that an
    // earlier box is cleared.
    const QString text = on ? QString::fromStdString(PatternFactsText(*live)) : QString();
    for (const auto &[chart, chartView] : targets.Charts())
        chart.SetFacts(text);
}
