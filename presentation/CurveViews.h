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

private:
    TPlotTargets targets_;
    TSliderSeriesColours sliderColours_;
    std::unique_ptr<TIntensityTable> envelope_;
    std::unique_ptr<TNearFieldView> nearField_; // computes off the GUI thread, draws when done
};
