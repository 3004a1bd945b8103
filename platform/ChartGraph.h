#pragma once
// The chart's line graph. QCustomPlot rounds the ends of aliased segments to whole logical
// pixels; on a screen with more device pixels than logical ones this graph rounds them to
// the device grid of ChartDeviceGrid.h instead, so the curve is as sharp as the text beside
// it, with straight edges at fractional ratios too. The pen's style is kept: a dash pattern
// runs on along the line. A solid opaque line is filled as pixel columns (ChartSegmentSpans.h).
#include "ChartPixelLog.h"
#include "ChartSegmentSpans.h"

#include <qcustomplot.h>

class TChartGraph : public QCPGraph {
    Q_OBJECT
public:
    using QCPGraph::QCPGraph;

    // Where the next draws note what they draw; none to stop.
    void SetPixelLog(TChartPixelLog *log) { log_ = log; }

protected:
    void drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const override;

private:
    void DrawUnlogged() const;

    mutable TChartSegmentSpans spans_; // the shapes of the segments drawn so far
    TChartPixelLog *log_ = nullptr;
};
