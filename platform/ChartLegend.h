#pragma once
// A legend in the upper right corner of a chart's plot area, over the curves: one line per
// entry, a short line in the entry's colour and its text, on a white box.
#include "ColorType.h"

#include "ChartPixelLog.h"

#include <qcustomplot.h>

#include <QString>
#include <vector>

struct TChartLegendEntry {
    TColor colour;
    QString text;
    bool operator==(const TChartLegendEntry &) const = default;
};

class TChartLegend : public QCPLayerable {
    Q_OBJECT
public:
    explicit TChartLegend(QCustomPlot *plot);

    void SetEntries(std::vector<TChartLegendEntry> entries) { entries_ = std::move(entries); }
    const std::vector<TChartLegendEntry> &Entries() const { return entries_; }
    // Where the box is drawn, in widget pixels; empty without entries.
    QRect BoxRect() const;
    // Where the next draws note the box they draw; none to stop.
    void SetPixelLog(TChartPixelLog *log) { log_ = log; }

protected:
    QRect clipRect() const override; // the plot area
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    std::vector<TChartLegendEntry> entries_;
    TChartPixelLog *log_ = nullptr;
};
