#pragma once
// The chart's sunken bevel around its whole area. It lies on the top layer, so it is drawn
// into the axes' buffer at a whole replot instead of at every paint.
#include <qcustomplot.h>

class TChartBevel : public QCPLayerable {
    Q_OBJECT
public:
    explicit TChartBevel(QCustomPlot *plot);

protected:
    QRect clipRect() const override;
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;
};
