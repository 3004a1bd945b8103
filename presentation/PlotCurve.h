#pragma once
// The charts' series, the one place that knows them by index: on both charts series 0 holds
// the curve, series 1 the curve drawn beside a held one ("Fixuj"), series 2 the envelope
// overlay, series 3 the near field's. PlotCurve writes the document's live curve into them:
// a draw without "Fixuj" clears both curves and fills series 0, a draw with it keeps series
// 0 and fills series 1 anew. The new curve takes its light's colour (a wavelength without one
// leaves the series' colour as the slider's light left it), black with "Jen černě".
#include "ChartView.h"
#include "ColorType.h"
#include "Curve.h"

#include <array>
#include <optional>

class TChart;
class TCurveDocument;
struct TIntensityTable;

struct TPlotTargets {
    TChart &Chart1; // intensity against position, mm
    TChart &Chart2; // intensity against angle, degrees

    struct TViewChart {
        TChart &chart;
        TChartView view;
    };
    std::array<TViewChart, 2> Charts() const {
        return {{{Chart1, TChartView::Position}, {Chart2, TChartView::Angle}}};
    }
};

// The curves' series: the first, and the one a curve is drawn in beside a held one.
inline constexpr int FirstCurveSeriesIndex = 0;
inline constexpr int CurveBesideHeldSeriesIndex = 1;
// The overlays' series (tests look at them too).
inline constexpr int EnvelopeSeriesIndex = 2;
inline constexpr int NearFieldSeriesIndex = 3;

// Adds the curves' and the overlays' series to a new chart.
void AddCurveSeries(TChart &chart);

// The colours the two curve series had for the slider's light when a source's curve took
// them over: a slider wavelength without a colour of its own gives its series that colour
// back, as if no source had been drawn in between.
struct TSliderSeriesColours {
    std::array<std::array<std::optional<TColor>, 2>, 2> kept; // [chart][series]
    void MakeBlack(); // "Jen černě" switched on: what was kept is black too
};

// The live curve of the document's last accepted draw into both charts.
void PlotCurve(const TCurveDocument &document, const TPlotTargets &targets,
               TSliderSeriesColours &sliderColours);

// The series the curve in a role is drawn in on the chart.
int CurveSeriesIndex(const TCurveDocument &document, TCurveRole role);

// The colour the curve in a role is drawn in on the chart (its series' colour).
TColor CurveSeriesColour(const TCurveDocument &document, TCurveRole role, const TChart &chart);

// The envelope overlay: a table's plotted points in the colour, in place of what it showed.
void PlotEnvelopeSeries(const TIntensityTable &envelope, TColor colour, const TPlotTargets &targets);
void ClearEnvelopeSeries(const TPlotTargets &targets);

// The near field's overlay: a table's plotted points, in each chart's colour (Chart1's first).
void PlotNearFieldSeries(const TIntensityTable &nearField, const std::array<TColor, 2> &colours,
                         const TPlotTargets &targets);
void ClearNearFieldSeries(const TPlotTargets &targets);
