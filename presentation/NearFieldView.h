#pragma once
// The near field (Fresnel) of the live curve's setup and light in both charts: a thin dashed
// overlay series in the live curve's colour, at the live curve's positions. It is computed off
// the GUI thread (NearFieldThread.h); meanwhile the charts' lower left corner reads
// "počítám blízké pole… N %". A draw that changes the live curve stops an unfinished
// computation, and a result is drawn only while it belongs to the latest draw. The series
// change asks the charts to paint. With the tool off, or before the first draw, nothing.
#include "ColorType.h"
#include "LightSources.h"
#include "PlotCurve.h"
#include "SeriesPen.h"
#include "Setup.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TCurveDocument;
class TNearFieldThread;
struct TNearFieldJob;

inline constexpr TSeriesPen NearFieldPen{1.0, TSeriesLineStyle::Dash};

// The corner note while the near field is computed.
QString NearFieldProgressText(int percent);

class TNearFieldView : public QObject {
    Q_OBJECT
public:
    explicit TNearFieldView(const TPlotTargets &targets);
    ~TNearFieldView() override;

    // On every draw of the tools: starts the computation for a live curve it has none for,
    // and draws a result it has in the live curve's colour now.
    void Show(const TCurveDocument &document);

private:
    // What a computation was started for: the live curve's setup, light and positions.
    struct TComputedFor {
        TSetup setup;
        std::vector<TSpectralLine> lines;
        std::vector<double> x;
    };

    void Start(const TCurveDocument &document);
    void Stop();
    void TakeProgress(std::uint64_t draw, int percent);
    void TakeResult(TNearFieldJob job);
    void PlotResult();
    void SetNotes(const QString &text);

    TPlotTargets targets_;
    std::uint64_t latestDraw_ = 0;
    std::optional<TComputedFor> computedFor_;
    bool computing_ = false;
    int percent_ = 0;
    std::unique_ptr<TIntensityTable> result_;  // the latest draw's near field, once computed
    std::array<TColor, 2> colours_{};          // the live curve's in each chart
    std::unique_ptr<TNearFieldThread> thread_; // made at the first use; last: joined first
};
