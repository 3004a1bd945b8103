#pragma once
// The chart: a QCustomPlot widget holding an indexed list of line series.
// Adding or clearing points only marks the chart for repainting; the points are handed to
// QCustomPlot once per repaint, decimated to what the pixel columns can show.
#include "Colors.h"

#include <qcustomplot.h>

#include <memory>
#include <string>
#include <vector>

class TChart;

// One line series: its points in ascending x order, its title and colour.
class TLineSeries {
public:
    TLineSeries(TChart &owner, std::string title, TColor color);

    const std::string &Title() const { return title_; }
    TColor SeriesColor() const { return color_; }
    // Recolours the whole line, points already added included.
    void SetSeriesColor(TColor color);

    void Clear();
    // color == clTeeColor draws the point in the series colour; the label is not shown.
    void AddXY(double x, double y, const std::string &label = {}, TColor color = clTeeColor);

    int Count() const { return static_cast<int>(x_.size()); }
    double XValue(int index) const { return x_[static_cast<std::size_t>(index)]; }
    double YValue(int index) const { return y_[static_cast<std::size_t>(index)]; }

    // The current mouse position over the chart in values of this series' axes.
    void GetCursorValues(double &x, double &y) const;

private:
    friend class TChart;
    TChart &owner_;
    std::string title_;
    TColor color_;
    std::vector<double> x_, y_;
};

class TChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit TChart(QWidget *parent = nullptr);
    ~TChart() override;

    TLineSeries &AddSeries(const std::string &title, TColor color);
    TLineSeries &Series(int index) { return *series_.at(static_cast<std::size_t>(index)); }
    int SeriesCount() const { return static_cast<int>(series_.size()); }

    void SetLeftAxisTitle(const QString &title);
    void SetBottomAxisTitle(const QString &title);

signals:
    void DblClick();

private:
    friend class TLineSeries;
    void DataChanged();

    std::vector<std::unique_ptr<TLineSeries>> series_;
};
