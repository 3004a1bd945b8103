#pragma once
// What the main window shows, as values: the live curve of the last accepted draw request,
// the curve "Fixuj" holds beside it, the light the draws compute with, the state of
// "Jen černě" and of every teaching tool. The window changes it on an accepted request or a
// changed option; the views (the charts' curves, the tools, the copied text, the exported
// picture) are drawn from it and never read back from the charts.
//
// The held curve is the one that was live when "Fixuj" was first used for a draw: the next
// draws with "Fixuj" replace only the live curve, and a draw without it lets the held one go.
// A curve kind of its own (a second light, a near-field curve) is a further value here and a
// view that draws it.
#include "Curve.h"
#include "DrawRequest.h"
#include "ScreenPoints.h"
#include "Tools.h"

#include <optional>

class TPointWorkers;

class TCurveDocument {
public:
    // The curve in a role; null before the first accepted draw, and for the held role while
    // nothing is held.
    const TCurve *Curve(TCurveRole role) const;
    const TCurve *Live() const { return Curve(TCurveRole::Live); }
    const TCurve *Held() const { return Curve(TCurveRole::Held); }
    // True when the live curve was drawn with "Fixuj": it then goes beside the held one.
    bool LiveDrawnHolding() const { return liveDrawnHolding_; }

    // A request that passed every check: computes its curve (on the workers when given) and
    // makes it the live one; with hold the live curve drawn without it is held first.
    void Draw(const TDrawRequest &request, bool hold, TPointWorkers *workers = nullptr);
    // A curve computed elsewhere, taken as a draw would take its own (its black-only state
    // follows the document's).
    void Accept(TCurve curve, bool hold);

    // "Jen černě": new curves and the tools are black while it is on; switching it on makes
    // the curves already drawn black too. Switching it off leaves them black until redrawn.
    bool BlackOnly() const { return blackOnly_; }
    void SetBlackOnly(bool on);

    // The light the next draws compute with: the λ slider's wavelength (the designed curve) or
    // a source's lines, whose intensities add.
    TLightSource Source() const { return source_; }
    void SetSource(TLightSource source) { source_ = source; }

    const TToolStates &Tools() const { return tools_; }
    void SetTool(TTool tool, bool on) { tools_.Set(tool, on); }

private:
    // Lets the held curve go, or holds the live one, for a new live curve drawn with hold.
    void MakeRoomForLive(bool hold);

    std::optional<TCurve> live_, held_;
    bool liveDrawnHolding_ = false;
    bool blackOnly_ = false;
    TLightSource source_ = TLightSource::Slider;
    TToolStates tools_;
    TKeptScreenPoints screen_; // the designed curve's screen part, kept between its draws
};
