#include "ChartStrips.h"

#include "ColorConversion.h"

#include <cmath>

TChartStrips::TChartStrips(QCustomPlot *plot) : QCPLayerable(plot) {}

QRect TChartStrips::StripRect(std::size_t index) const {
    const QRect area = mParentPlot->axisRect()->rect();
    const int count = static_cast<int>(strips_.size());
    const int height = ChartStripsHeight / std::max(count, 1);
    const int top = area.bottom() + 1 + static_cast<int>(index) * height;
    return QRect(area.left(), top, area.width(), height);
}

QRect TChartStrips::clipRect() const {
    if (strips_.empty())
        return {};
    return StripRect(0).united(StripRect(strips_.size() - 1));
}

void TChartStrips::applyDefaultAntialiasingHint(QCPPainter *painter) const {
    painter->setAntialiasing(false);
}

// One pixel row with the colour of each device column, at the column's middle.
QImage TChartStrips::ColumnColours(const TChartStrip &strip, int width, double ratio) const {
    const int columns = static_cast<int>(std::lround(width * ratio));
    const QCPAxis *axis = mParentPlot->xAxis;
    const double left = mParentPlot->axisRect()->rect().left();
    QImage row(std::max(columns, 1), 1, QImage::Format_RGB32);
    std::vector<double> xs(static_cast<std::size_t>(std::max(columns, 0)));
    for (int column = 0; column < columns; ++column)
        xs[static_cast<std::size_t>(column)] = axis->pixelToCoord(left + (column + 0.5) / ratio);
    if (strip.coloursAt) {
        const std::vector<TColor> colours = strip.coloursAt(xs);
        for (int column = 0; column < columns; ++column)
            row.setPixel(column, 0, ToQColor(colours[static_cast<std::size_t>(column)]).rgb());
        return row;
    }
    for (int column = 0; column < columns; ++column)
        row.setPixel(column, 0, ToQColor(strip.colourAt(xs[static_cast<std::size_t>(column)])).rgb());
    return row;
}

void TChartStrips::draw(QCPPainter *painter) {
    const double ratio = mParentPlot->devicePixelRatioF();
    painter->setFont(mParentPlot->font());
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        const QRect band = StripRect(i);
        if (strips_[i].colourAt || strips_[i].coloursAt)
            painter->drawImage(band, ColumnColours(strips_[i], band.width(), ratio));
        if (!strips_[i].text.empty()) {
            painter->setPen(Qt::black);
            painter->drawText(band, Qt::AlignCenter, QString::fromStdString(strips_[i].text));
        }
    }
}
