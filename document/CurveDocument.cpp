/*
 * Turns accepted draw requests into the live curve and decides when the live one moves to the held
 * place. Draw and Accept both go through MakeRoomForLive before they fill live_, so holding works
 * alike for a curve computed here and one handed in.
 */
#include "CurveDocument.h"

#include "Intensity.h"
#include "MixedLightIntensity.h"

#include <cassert>

const TCurve *TCurveDocument::Curve(TCurveRole role) const {
    const std::optional<TCurve> &curve = role == TCurveRole::Live ? live_ : held_;
    return curve ? &*curve : nullptr;
}

void TCurveDocument::MakeRoomForLive(bool hold) {
    if (!hold)
        held_.reset();
    else if (live_ && !liveDrawnHolding_) {
        // Draws of A, B and C with hold off, on and on: B moves A here, and C leaves A held and
        // replaces B.
        held_ = std::move(live_);
        // A moved-from optional still has a value, here a curve whose table pointer is null. The
        // reset makes Draw emplace a new curve with a table of its own.
        live_.reset();
    }
    liveDrawnHolding_ = hold;
}

// The live curve's table is computed anew in place: a step allocates no table.
void TCurveDocument::Draw(const TDrawRequest &request, bool hold, TPointWorkers *workers) {
    assert(!request.errorMessage);
    MakeRoomForLive(hold);
    if (!live_)
        live_.emplace();
    TCurve &live = *live_;
    live.lines = SourceLines(source_, request.wavelengthNm);
    if (source_ == TLightSource::Slider)
        ComputeIntensity(request.setup, request.range, *live.table, screen_, workers);
    else
        ComputeMixedLightIntensity(request.setup, live.lines, request.range, *live.table, workers);
    live.setup = request.setup;
    live.wavelengthNm = request.wavelengthNm;
    live.source = source_;
    live.blackOnly = blackOnly_;
}

void TCurveDocument::Accept(TCurve curve, bool hold) {
    MakeRoomForLive(hold);
    curve.blackOnly = blackOnly_;
    live_ = std::move(curve);
}

void TCurveDocument::SetBlackOnly(bool on) {
    blackOnly_ = on;
    if (!on)
        return;
    for (std::optional<TCurve> *curve : {&live_, &held_}) {
        if (*curve)
            (*curve)->blackOnly = true;
    }
}
