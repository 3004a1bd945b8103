#pragma once
// The document drawn on the main window's two charts: the live curve as PlotCurve writes it
// into the series, and every teaching tool by its view in the tool list. The window calls it
// after each change of the document; nothing here reads the charts back.
#include "PlotCurve.h"

#include <memory>

class TCurveDocument;
class TNearFieldView;
struct TIntensityTable;

class TCurveViews {
public:
    explicit TCurveViews(const TPlotTargets &targets);
    ~TCurveViews();

    // After an accepted draw: the new live curve, then the corner note and the tools.
    void ShowDrawnCurve(const TCurveDocument &document);
    // After a tool or "Jen černě" changed: the note and every tool as the document has it now. "Jen černě"
    // switched on also makes every series black, the curves already drawn included.
    void ShowTools(const TCurveDocument &document);
    void ShowBlackOnly(const TCurveDocument &document);
    // "Režim pro projektor": the lines wider and the held curve darker (ProjectorLines.h).
    void ShowProjector(const TCurveDocument &document, bool on);

private:
    // The held curve in its projector colour while the mode is on and a curve is held; the
    // colour it had before comes back when either ends.
    void ShowHeldCurveColour(const TCurveDocument &document);
    void RestoreHeldCurveColour();

    TPlotTargets targets_;
    bool projector_ = false;
    std::array<std::optional<TColor>, 2> heldOwnColours_; // [chart], while darkened
    TSliderSeriesColours sliderColours_;
    std::unique_ptr<TIntensityTable> envelope_;
    std::unique_ptr<TNearFieldView> nearField_; // computes off the GUI thread, draws when done
};
