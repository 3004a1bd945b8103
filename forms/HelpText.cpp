/*
 * Describes the help text as a constant list of steps and plays that list into paragraphs.
 * RunHelpSteps carries one current format through the steps: a change step updates it through
 * ApplyParagraphChange, and an add step copies it into a new paragraph. A change therefore affects
 * the lines after it and stays in force until a later step alters the same attribute.
 */
#include "HelpText.h"

#include "UiText.h"

#include <algorithm>
#include <array>

namespace {

constexpr THelpStep Add(std::string_view text) {
    return {THelpAddLine{text}, {}};
}

// A line of text, translated under the context "HelpText" when the window shows it.
constexpr THelpStep Add(TUiText text) {
    return Add(std::string_view(text.text));
}

// The empty first member marks the step as a change, since RunHelpSteps looks at add alone to tell
// the two kinds apart.
constexpr THelpStep Set(std::optional<THelpAlignment> alignment,
                        std::optional<THelpNumbering> numbering, std::optional<int> firstIndent) {
    return {std::nullopt, {alignment, numbering, firstIndent}};
}

constexpr auto Left = THelpAlignment::Left;
constexpr auto Centre = THelpAlignment::Centre;
constexpr auto None = THelpNumbering::None;
constexpr auto Bullet = THelpNumbering::Bullet;
// Passed for an attribute that a step leaves as it is.
constexpr auto Keep = std::nullopt;

// The size must follow the list. A larger size would compile and add empty change steps that do
// nothing, while a smaller one is a compile error.
constexpr std::array<THelpStep, 30> Steps = {
    Add(""),
    Set(Centre, Keep, Keep),
    Add(UiText("HelpText", "NÁPOVĚDA")),
    Add(""),
    Add(""),
    Set(Left, Bullet, Keep),
    Add(UiText("HelpText", "Základní informace")),
    Set(Keep, None, 20),
    Add(UiText("HelpText",
               "Program slouží k výpočtu pruhovka na čtvercovém otvoru a lineární mřížce.")),
    Add(UiText("HelpText", "Používá se Fraunhoferova aproximace.")),
    Add(UiText("HelpText",
               "Základní vztahy lze nalést ve skriptech Úvod do optiky v kapitole III. ")),
    Add(""),
    Set(Left, Bullet, 0),
    Add(UiText("HelpText", "Vstupní hodnoty")),
    Set(Keep, None, 20),
    Add(UiText("HelpText", "D = vzdálenost stínítka od mřížky.")),
    Add(UiText("HelpText", "M = počet otvorů.")),
    Add(UiText("HelpText", "d = vzdálenost otvorů na mřížce.")),
    Add(UiText(
        "HelpText",
        "lambda = vlnová délka záření, v grafu se zobrazuje i příslušná barva (přibližně).")),
    Add(UiText("HelpText", "p = rozměr pruhovkového otvoru ve směru rovnoběžném s mřížkou.")),
    Add(""),
    Set(Left, Bullet, 0),
    Add(UiText("HelpText", "Poznámky k výpočtu")),
    Set(Keep, None, 20),
    Add(UiText("HelpText", "Pro M = 1 se jedná o pruhovku na otvoru, pro M = 2 Youngův pokus.")),
    Add(UiText("HelpText", "Graf se vykresluje automaticky pokud není vypnuto políčko Auto.")),
    Add(UiText("HelpText", "Dvojklikem na graf se zobrazí poloha ve směru x.")),
    Add(UiText(
        "HelpText",
        "Vybranou oblast grafu lze zvětšit kliknutím a tažením myši doprava, tažením doleva se "
        "vrátí původní velikost.")),
    Add(UiText("HelpText",
               "Pokud je zaškrtnuto Fixuj, tak se zobrazená křivka nepřekreslí, ale objeví nová.")),
    Add(""),
};

} // namespace

// The steps have static storage, so the span stays valid for the whole run.
std::span<const THelpStep> HelpBuildSteps() {
    return Steps;
}

THelpParagraphFormat ApplyParagraphChange(THelpParagraphFormat format,
                                          const THelpSetParagraph &change) {
    if (change.alignment)
        format.alignment = *change.alignment;
    if (change.firstIndent)
        format.firstIndent = *change.firstIndent;
    if (change.numbering) {
        // Stored before the left indent is worked out, because the choice below reads the new
        // numbering.
        format.numbering = *change.numbering;
        // From the defaults, Bullet gives a left indent of 10 and puts a heading's text at 0 + 10.
        // The next change, None with first indent 20, sets the left indent back to 0, so body
        // lines start at 20.
        format.leftIndent = format.numbering == THelpNumbering::Bullet
                                ? std::max(format.leftIndent, BulletLeftIndent)
                                : 0;
    }
    return format;
}

std::vector<THelpParagraph> RunHelpSteps(std::span<const THelpStep> steps) {
    std::vector<THelpParagraph> paragraphs;
    THelpParagraphFormat current;
    for (const THelpStep &step : steps) {
        if (step.add)
            paragraphs.push_back({step.add->text, current});
        else
            current = ApplyParagraphChange(current, step.set);
    }
    // The paragraphs view the steps' strings without copying them, so those strings must outlive
    // the result.
    return paragraphs;
}
