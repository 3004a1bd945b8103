/*
 * Paints the bands below the plot area. For each strip, draw builds a picture one pixel high with
 * a colour per device column, stretches it over the band, hatches the parts without values and
 * writes the text on top. The bottom axis supplies the mapping between pixels and values in both
 * directions, and StripRect gives the placement to drawing and clipping alike.
 */
#include "ChartStrips.h"

#include "ColorConversion.h"

#include <cmath>

namespace {

const QColor NoValueGrey(176, 176, 176);
const QColor HatchGrey(136, 136, 136);
constexpr int HatchSpacing = 6; // px between the hatch's diagonal lines

// The negated test makes a NaN x count as outside too.
bool OutsideComputed(const TChartStrip &strip, double x) {
    return strip.computed && !(x >= strip.computed->lower && x <= strip.computed->upper);
}

} // namespace

TChartStrips::TChartStrips(QCustomPlot *plot) : QCPLayerable(plot) {}

QRect TChartStrips::StripRect(std::size_t index) const {
    const QRect area = mParentPlot->axisRect()->rect();
    const int count = static_cast<int>(strips_.size());
    // Integer division: three strips get 13 px each and leave one of the 40 unused. The lower
    // bound of 1 avoids dividing by zero without strips.
    const int height = ChartStripsHeight / std::max(count, 1);
    const int top = area.bottom() + 1 + static_cast<int>(index) * height;
    return QRect(area.left(), top, area.width(), height);
}

QRect TChartStrips::clipRect() const {
    // Without this, size() - 1 would wrap round to a huge index.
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
    // At least one pixel wide, since a QImage of width 0 is null.
    QImage row(std::max(columns, 1), 1, QImage::Format_RGB32);
    std::vector<double> xs(static_cast<std::size_t>(std::max(columns, 0)));
    // At a ratio of 2, column 3 is sampled at left + 1.75 logical pixels.
    for (int column = 0; column < columns; ++column)
        xs[static_cast<std::size_t>(column)] = axis->pixelToCoord(left + (column + 0.5) / ratio);
    // coloursAt wins over colourAt when both are set. It is asked for every column, even those
    // painted grey, and its result is indexed by column, so it must hold one colour per x.
    const std::vector<TColor> colours =
        strip.coloursAt ? strip.coloursAt(xs) : std::vector<TColor>{};
    for (int column = 0; column < columns; ++column) {
        const std::size_t i = static_cast<std::size_t>(column);
        const QColor colour = OutsideComputed(strip, xs[i])
                                  ? NoValueGrey
                                  : ToQColor(strip.coloursAt ? colours[i] : strip.colourAt(xs[i]));
        row.setPixel(column, 0, colour.rgb());
    }
    return row;
}

// Diagonal lines over the columns beyond the computed span.
void TChartStrips::HatchBeyondComputed(QCPPainter &painter, const TChartStrip &strip,
                                       const QRect &band) const {
    if (!strip.computed)
        return;
    const QCPAxis *axis = mParentPlot->xAxis;
    const double lowerPx = axis->coordToPixel(strip.computed->lower);
    const double upperPx = axis->coordToPixel(strip.computed->upper);
    QRegion beyond;
    // Rounded outwards to whole pixels: with the band starting at 50 and lowerPx at 100.3, the
    // hatch covers columns 50 to 100.
    if (lowerPx > band.left())
        beyond += QRect(band.left(), band.top(), int(std::ceil(lowerPx)) - band.left(), band.height());
    if (upperPx < band.right())
        beyond += QRect(int(std::floor(upperPx)) + 1, band.top(), band.right() - int(std::floor(upperPx)),
                        band.height());
    if (beyond.isEmpty())
        return;
    painter.save();
    painter.setClipRegion(beyond);
    painter.setPen(QPen(HatchGrey, 1));
    // Each line climbs to the right by the band's height, so starting one height further left lets
    // the hatch reach the top left corner; the clip cuts off the excess.
    for (int x = band.left() - band.height(); x <= band.right(); x += HatchSpacing)
        painter.drawLine(QLineF(x, band.bottom(), x + band.height(), band.top()));
    painter.restore();
}

void TChartStrips::draw(QCPPainter *painter) {
    const double ratio = mParentPlot->devicePixelRatioF();
    painter->setFont(mParentPlot->font());
    for (std::size_t i = 0; i < strips_.size(); ++i) {
        const QRect band = StripRect(i);
        if (strips_[i].colourAt || strips_[i].coloursAt) {
            painter->drawImage(band, ColumnColours(strips_[i], band.width(), ratio));
            HatchBeyondComputed(*painter, strips_[i], band);
        }
        if (!strips_[i].text.empty()) {
            painter->setPen(Qt::black);
            painter->drawText(band, Qt::AlignCenter, QString::fromStdString(strips_[i].text));
        }
    }
}
