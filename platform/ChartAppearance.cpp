#include "ChartAppearance.h"

#include "ChartTicker.h"
#include "ColorConversion.h"
#include "Colors.h"
#include "DesignFonts.h"
#include "SeriesPen.h"

#include <qcustomplot.h>

namespace {

void StyleAxis(QCPAxis &axis) {
    const QFont font = ChartFont();
    axis.setTicker(QSharedPointer<QCPAxisTicker>(new TChartTicker(&axis)));
    axis.setTickLabelFont(font);
    axis.setLabelFont(font);
    axis.setTickLength(0, 4); // ticks point outwards, away from the data
    axis.setSubTickLength(0, 2);
    // Grey dotted grid lines that stay visible on silver; zero gets no line of its own.
    axis.grid()->setPen(QPen(ToQColor(clGray), 0, Qt::DotLine));
    axis.grid()->setZeroLinePen(Qt::NoPen);
}

// The top and right axes only close the plot area's border, as the back wall's pen does.
void StyleBorderAxis(QCPAxis &axis) {
    axis.setVisible(true);
    axis.setTicks(false);
    axis.setTickLabels(false);
}

Qt::PenStyle ToQtPenStyle(TSeriesLineStyle style) {
    switch (style) {
    case TSeriesLineStyle::Dash:
        return Qt::DashLine;
    case TSeriesLineStyle::Dot:
        return Qt::DotLine;
    case TSeriesLineStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

} // namespace

void ApplyChartAppearance(QCustomPlot &plot) {
    // The background gradient runs from silver to silver: a plain silver brush draws the same.
    // The plot area (back wall) has a clear brush, so the silver shows through it as well.
    plot.setBackground(QBrush(ToQColor(clSilver)));
    plot.axisRect()->setBackground(Qt::NoBrush);
    plot.legend->setVisible(false);
    plot.setAutoAddPlottableToLegend(false); // a hidden legend's items are still laid out
    plot.setInteractions(QCP::Interactions());
    // Aliased lines made of single segments with their ends rounded to whole pixels, as a
    // desktop line drawn in integer coordinates looks. The chart's decimation relies on the
    // rounding; antialiased, the same curve draws about ten times slower.
    plot.setNotAntialiasedElements(QCP::aeAll);
    plot.setPlottingHint(QCP::phFastPolylines, true);
    SetTopBand(plot, 0);
    StyleAxis(*plot.xAxis);
    StyleAxis(*plot.yAxis);
    plot.yAxis->setTickLabelPadding(8); // room between the left tick labels and the axis
    StyleBorderAxis(*plot.xAxis2);
    StyleBorderAxis(*plot.yAxis2);
}

void SetTopBand(QCustomPlot &plot, int height) {
    const int gap = ChartFrameWidth + 4;
    plot.plotLayout()->setMargins(QMargins(gap, gap + height, gap + 10, gap));
}

QPen SeriesQPen(TColor color, const TSeriesPen &pen) {
    return QPen(ToQColor(color), pen.width, ToQtPenStyle(pen.style));
}

void ApplySeriesStyle(QCPGraph &graph, const QPen &pen) {
    graph.setPen(pen);
    graph.setLineStyle(QCPGraph::lsLine);
    graph.setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    // The chart hands over only the points that decide the pixels; QCustomPlot's own sampling
    // would draw stair steps on steep flanks.
    graph.setAdaptiveSampling(false);
}

void DrawZoomRectangle(QPainter &painter, const QRect &rectangle) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rectangle);
}
