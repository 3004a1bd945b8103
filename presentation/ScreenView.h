#pragma once
// The document's curves on the screen's picture, over the part of the screen the shown chart
// shows: the live curve's pattern, computed anew at each showing, and with "Fixuj" the held
// curve's above it, computed again only when that curve or its grid changes; a text before
// the first draw. A new exposure exposes the patterns shown anew without computing them.
#include "ChartView.h"
#include "ScreenExposure.h"
#include "ScreenPattern.h"
#include "UiText.h"

#include <QImage>
#include <QString>
#include <memory>
#include <optional>

class TChart;
class TCurveDocument;
class TPointWorkers;
class TScreenPlot;
struct TCurve;

inline constexpr TUiText NothingDrawnText = UiText("ScreenView", "Zatím nic nevykresleno");
inline const char *const HeldPanelLabel = UiText("ScreenView", "fixováno").text;
inline const char *const LivePanelLabel = UiText("ScreenView", "aktuální").text;

class TScreenView {
public:
    TScreenView(TScreenPlot &plot, TPointWorkers *workers);
    ~TScreenView();

    void Show(const TCurveDocument &document, const TChart &shownChart, TChartView view);
    void SetExposure(const TExposure &exposure);
    const TExposure &Exposure() const { return levels_.Exposure(); }

private:
    struct TShownPattern {
        TScreenPattern pattern;
        QImage picture;
        bool greys = false;
        QString label;
    };
    // What the held pattern was computed from.
    struct THeldSource {
        TSetup setup;
        std::vector<TSpectralLine> lines;
        TScreenPixelGrid grid;
    };

    void ComputePattern(const TCurve &curve, const TScreenPixelGrid &grid, TShownPattern &shown,
                        const char *label);
    bool HeldIsCurrent(const TCurve &held, const TScreenPixelGrid &grid) const;
    void ExposeAndShow();

    TScreenPlot &plot_;
    TPointWorkers *workers_;
    TExposureLevels levels_;
    TShownPattern live_, held_;
    bool holding_ = false;
    std::optional<THeldSource> heldSource_;
};
