#pragma once
// Bands under a chart's plot area, between the plot area and the bottom axis, that show a
// colour for every device pixel column: the colour at that column's value of the bottom axis.
// They belong to the curves' layer, so that a replot of that layer alone redraws them too.
// The plot area gives up their height: the chart moves its bottom axis down by it.
#include "ColorType.h"

#include <qcustomplot.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A span of the bottom axis' values.
struct TChartSpan {
    double lower, upper;
};

struct TChartStrip {
    std::function<TColor(double x)> colourAt; // at a value of the bottom axis
    std::string text;                         // written across the middle; empty: none
    // In place of colourAt, the colours of all columns at once, for a strip whose colours
    // depend on each other (an exposure set by the brightest column): one per value of xs.
    std::function<std::vector<TColor>(const std::vector<double> &xs)> coloursAt = nullptr;
    // Where the strip's curve has points; the columns beyond it are a neutral grey with a
    // fine hatch (no values, not a dark fringe). None: every column has a value.
    std::optional<TChartSpan> computed = std::nullopt;
};

// The bands' whole height in logical pixels, shared by the bands shown.
constexpr int ChartStripsHeight = 40;

class TChartStrips : public QCPLayerable {
    Q_OBJECT
public:
    explicit TChartStrips(QCustomPlot *plot);

    // Top to bottom.
    void SetStrips(std::vector<TChartStrip> strips) { strips_ = std::move(strips); }
    const std::vector<TChartStrip> &Strips() const { return strips_; }
    // The band of strip index in widget coordinates.
    QRect StripRect(std::size_t index) const;

protected:
    QRect clipRect() const override; // the bands
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    QImage ColumnColours(const TChartStrip &strip, int width, double ratio) const;
    void HatchBeyondComputed(QCPPainter &painter, const TChartStrip &strip, const QRect &band) const;

    std::vector<TChartStrip> strips_;
};
