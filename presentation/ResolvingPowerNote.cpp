/*
 * Turns the resolving power facts of a curve's light into the lines of a note: first the pair of
 * lines and what it needs, then a line per order from OrderLine, or one line saying that the
 * orders are out of range. An empty string means that there is nothing to show.
 */
#include "ResolvingPowerNote.h"

#include "CurveDocument.h"
#include "NumberText.h"
#include "ResolvingPower.h"
#include "TranslatedText.h"

#include <cmath>

namespace {

// Rounds before the conversion to text: 982.26 goes to FloatToStr as 982.3.
std::string OneDecimal(double value) {
    return FloatToStr(std::round(value * 10.0) / 10.0);
}

std::string OrderLine(const TOrderResolution &order, double needed) {
    const std::string m = std::to_string(order.order);
    // Tested first, since a missing order gets no verdict, whatever resolved holds.
    if (order.missing)
        return TranslatedUtf8(
            UiText("ResolvingPowerNote", "%1. řád: chybí (minimum jednoho otvoru)"), {m});
    // The sign and the verdict follow order.resolved, not the rounded need printed beside them.
    return order.resolved
               ? TranslatedUtf8(UiText("ResolvingPowerNote", "%1. řád: R = %2 ≥ %3, rozlišeno"),
                                {m, FloatToStr(order.R), OneDecimal(needed)})
               : TranslatedUtf8(UiText("ResolvingPowerNote", "%1. řád: R = %2 < %3, nerozlišeno"),
                                {m, FloatToStr(order.R), OneDecimal(needed)});
}

} // namespace

std::string ResolvingPowerNoteText(const TCurve &curve) {
    const TIntensityTable &table = *curve.table;
    // The range below is read from the first and the last point, so there has to be at least one.
    if (table.count == 0)
        return {};
    const std::optional<TResolvingPower> facts =
        ResolvingPowerFacts(curve.source, curve.setup, table.x[0], table.x[table.count - 1]);
    if (!facts)
        return {};
    std::string text =
        TranslatedUtf8(UiText("ResolvingPowerNote", "Čáry %1 a %2 nm: potřeba λ/Δλ = %3"),
                       {FloatToStr(facts->shorter.wavelengthNm),
                        FloatToStr(facts->longer.wavelengthNm), OneDecimal(facts->needed)});
    for (const TOrderResolution &order : facts->orders)
        text += "\n" + OrderLine(order, facts->needed);
    if (facts->orders.empty())
        text += "\n" + TranslatedUtf8(UiText("ResolvingPowerNote", "1. až %1. řád mimo rozsah"),
                                      {std::to_string(ResolvingPowerOrders)});
    return text;
}
