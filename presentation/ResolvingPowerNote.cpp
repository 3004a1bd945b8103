#include "ResolvingPowerNote.h"

#include "CurveDocument.h"
#include "NumberText.h"
#include "ResolvingPower.h"

#include <cmath>

namespace {

std::string OneDecimal(double value) {
    return FloatToStr(std::round(value * 10.0) / 10.0);
}

std::string OrderLine(const TOrderResolution &order, double needed) {
    const std::string head = std::to_string(order.order) + ". řád: ";
    if (order.missing)
        return head + "chybí (minimum jednoho otvoru)";
    return head + "R = " + FloatToStr(order.R) + (order.resolved ? " ≥ " : " < ") +
           OneDecimal(needed) + (order.resolved ? ", rozlišeno" : ", nerozlišeno");
}

} // namespace

std::string ResolvingPowerNoteText(const TCurve &curve) {
    const TIntensityTable &table = *curve.table;
    if (table.count == 0)
        return {};
    const std::optional<TResolvingPower> facts =
        ResolvingPowerFacts(curve.source, curve.setup, table.x[0], table.x[table.count - 1]);
    if (!facts)
        return {};
    std::string text = "Čáry " + FloatToStr(facts->shorter.wavelengthNm) + " a " +
                       FloatToStr(facts->longer.wavelengthNm) +
                       " nm: potřeba λ/Δλ = " + OneDecimal(facts->needed);
    for (const TOrderResolution &order : facts->orders)
        text += "\n" + OrderLine(order, facts->needed);
    if (facts->orders.empty())
        text += "\n1. až " + std::to_string(ResolvingPowerOrders) + ". řád mimo rozsah";
    return text;
}
