#pragma once
// Vertical marks across a chart's plot area, each with an optional label on a band just above
// the plot area, where no curve reaches, drawn in the marks' colour (or a mark's own) with a
// thin dotted pen. A label stays inside the plot area's width, shifted in from the edges. They
// belong to the curves' layer, below the curves, so that a replot of that layer alone redraws
// them too. The chart makes room for the band while it has a mark source.
#include "ColorType.h"

#include <qcustomplot.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TChartMark {
    double x = 0.0;    // in the bottom axis' values
    std::string label; // empty: the line alone
    std::optional<TColor> colour = std::nullopt; // none: the marks' colour
    bool struckThrough = false; // the label struck through: an order that is missing
};

// What a mark source may know of the bottom axis when the chart is about to be drawn.
struct TChartXView {
    double lower = 0.0, upper = 1.0;    // the visible range
    std::function<double(double)> toPx; // an axis value's pixel column
    std::function<double(const std::string &)> labelWidthPx;
};

// Gives the marks for the visible range; called on every flush, so it follows zoom and pan.
using TChartMarkSource = std::function<std::vector<TChartMark>(const TChartXView &)>;

// The band's height for the chart's font.
int MarkLabelBandHeight(const QFont &font);

// Where a label of the width is centred for a mark at markPx, on a plot area from leftPx to
// rightPx: on its mark, or shifted in just enough to stay whole.
double MarkLabelCentre(double markPx, double widthPx, double leftPx, double rightPx);

class TChartMarks : public QCPLayerable {
    Q_OBJECT
public:
    explicit TChartMarks(QCustomPlot *plot);

    void SetMarks(std::vector<TChartMark> marks) { marks_ = std::move(marks); }
    const std::vector<TChartMark> &Marks() const { return marks_; }
    void SetColor(TColor color) { color_ = color; }
    TColor Color() const { return color_; }
    // The marks' dotted lines, in logical pixels.
    void SetLineWidth(double width) { lineWidth_ = width; }
    double LineWidth() const { return lineWidth_; }

protected:
    QRect clipRect() const override; // the plot area
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    std::vector<TChartMark> marks_;
    TColor color_ = 0;
    double lineWidth_ = 1.0;
};
