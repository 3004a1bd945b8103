#include "ChartBevel.h"

#include "ChartAppearance.h"

#include <qdrawutil.h>

TChartBevel::TChartBevel(QCustomPlot *plot) : QCPLayerable(plot) {}

// QCustomPlot draws each layerable clipped to its clip rectangle moved up by one pixel; the
// bevel's bottom line lies on the chart's last row.
QRect TChartBevel::clipRect() const {
    return mParentPlot->viewport().translated(0, 1);
}

void TChartBevel::applyDefaultAntialiasingHint(QCPPainter *painter) const {
    painter->setAntialiasing(false);
}

void TChartBevel::draw(QCPPainter *painter) {
    qDrawShadePanel(painter, mParentPlot->rect(), mParentPlot->palette(), true, ChartFrameWidth);
}
