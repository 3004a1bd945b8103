#pragma once
// The chart: a QCustomPlot widget holding an indexed list of line series.
// Adding or clearing points only marks the chart for repainting; the points are handed to
// QCustomPlot once, when the event loop next turns, decimated to what the device pixel
// columns can show. The curves have a buffer of their own: when the axes would draw the same
// pixels, only the curves are drawn anew.
#include "ChartAxesPicture.h"
#include "ChartAxisRange.h"
#include "ChartMarks.h"
#include "ChartStrips.h"
#include "ColorType.h"
#include "SeriesPen.h"

#include <qcustomplot.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TChart;

struct TChartPoint {
    double x;
    double y;
};

// One line series: its points in ascending x order, its title, colour and pen.
class TLineSeries {
public:
    TLineSeries(TChart &owner, std::string title, TColor color, const TSeriesPen &pen);

    const std::string &Title() const { return title_; }
    TColor SeriesColor() const { return color_; }
    // Recolours the whole line, points already added included; the pen stays.
    void SetSeriesColor(TColor color);
    const TSeriesPen &Pen() const { return pen_; }
    // False for an overlay: its points neither widen the automatic axis ranges nor count as
    // the chart's data.
    bool ScalesAxes() const { return scalesAxes_; }
    // Redraws the whole line with the pen's width and style, in the series colour.
    void SetPen(const TSeriesPen &pen);

    void Clear();
    // color == clTeeColor draws the point in the series colour; the label is not shown.
    // Neither is stored: the whole line is drawn in the series colour. x values are kept
    // ascending: a point with the largest x so far is appended, any other one inserted.
    void AddXY(double x, double y, std::string_view label = {}, TColor color = clTeeColor);
    // Adds point(i) for i = 0 .. count - 1, in that order, exactly as AddXY would one by one; an
    // empty point(i) adds nothing. In one pass with room made once: a plot adds thousands of
    // points per step.
    template <typename TPointAt>
    void AddXYs(std::size_t count, TPointAt point);

    int Count() const { return static_cast<int>(x_.size()); }
    double XValue(int index) const { return x_[static_cast<std::size_t>(index)]; }
    double YValue(int index) const { return y_[static_cast<std::size_t>(index)]; }

    // The current mouse position over the chart in values of this series' axes.
    void GetCursorValues(double &x, double &y) const;

private:
    friend class TChart;
    void InsertXY(double x, double y);

    TChart &owner_;
    std::string title_;
    TColor color_;
    TSeriesPen pen_;
    bool scalesAxes_ = true;
    std::vector<double> x_, y_;
    TChartExtent yExtent_;
};

// The chart widget. Its axes span all points exactly until the user zooms (left drag right and
// down, more than 16 px each way) or pans (right drag); any other long left drag restores them.
// QCustomPlot's own mouse interactions stay off.
class TChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit TChart(QWidget *parent = nullptr);
    ~TChart() override;

    TLineSeries &AddSeries(const std::string &title, TColor color, const TSeriesPen &pen = {});
    // A series drawn over the others that leaves the axes' automatic ranges to them.
    TLineSeries &AddOverlaySeries(const std::string &title, TColor color, const TSeriesPen &pen);
    TLineSeries &Series(int index) { return *series_.at(static_cast<std::size_t>(index)); }
    int SeriesCount() const { return static_cast<int>(series_.size()); }

    void SetLeftAxisTitle(const QString &title);
    void SetBottomAxisTitle(const QString &title);

    // Hands pending points, colours and axis ranges to QCustomPlot and replots now; painting
    // does this by itself when something changed.
    void Flush();
    // True after a zoom or a pan: the axes keep their ranges until a restoring drag.
    bool IsZoomed() const { return fixedRanges_; }
    // With a range the left axis shows it instead of the data's span whenever the chart has
    // data; zoom and pan act as before and a restoring drag returns to it.
    void SetFixedYRange(std::optional<TChartRange> range);
    // The vertical marks: the source is asked for them on every flush; none draws none.
    void SetMarkSource(TChartMarkSource source);
    void SetMarkColor(TColor color);
    const TChartMarks &Marks() const { return *marks_; }
    // The colour bands under the plot area, top to bottom; none gives the plot area its whole
    // height back.
    void SetStrips(std::vector<TChartStrip> strips);
    const TChartStrips &Strips() const { return *strips_; }
    // Thinning the points to the pixel columns is on by default; off hands every point over.
    void SetDecimationEnabled(bool enabled);

signals:
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    friend class TLineSeries;
    enum class TDrag { None, Zoom, Pan };
    static TDrag DragStartedBy(Qt::MouseButton button);

    // Called for every point added: only the first change since the last flush does anything.
    void DataChanged() {
        if (!dirty_)
            MarkDirty();
    }
    void InstallPaintBuffers();
    void ComposeBuffers(QCPPainter &painter) const;
    void MarkDirty();
    void FlushIfShown();
    void ReplotChangedLayers();
    bool SeriesColoursChanged() const;
    void CursorValues(double &x, double &y);
    void ApplyAutomaticRanges();
    void UpdateMarks();
    void HandPointsToGraph(const TLineSeries &series, QCPGraph &graph);
    void ZoomTo(QPoint press, QPoint release);
    void RestoreAutomaticRanges();
    void PanTo(QPoint position);
    bool OnChartArea(QPoint position) const;

    std::vector<std::unique_ptr<TLineSeries>> series_;
    std::optional<TChartRange> fixedYRange_;
    TChartMarkSource markSource_;
    TChartMarks *marks_ = nullptr;   // owned by QCustomPlot
    TChartStrips *strips_ = nullptr; // owned by QCustomPlot
    bool dirty_ = false;
    bool fixedRanges_ = false;
    bool decimation_ = true;
    TDrag drag_ = TDrag::None;
    QPoint pressPosition_;
    QPoint dragPosition_;
    TChartRange panStartX_, panStartY_;
    bool panMoved_ = false;
    std::optional<QPoint> lastMousePosition_;
    QVector<QCPGraphData> handedPoints_;
    std::optional<TChartAxesPicture> drawnAxes_; // what the last whole replot drew
};

template <typename TPointAt>
void TLineSeries::AddXYs(std::size_t count, TPointAt point) {
    x_.reserve(x_.size() + count);
    y_.reserve(y_.size() + count);
    TChartExtent appended; // kept in registers through the loop
    bool changed = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<TChartPoint> p = point(i);
        if (!p)
            continue;
        changed = true;
        if (x_.empty() || p->x >= x_.back()) {
            x_.push_back(p->x);
            y_.push_back(p->y);
            appended.Include(p->y);
        } else {
            InsertXY(p->x, p->y);
        }
    }
    yExtent_.Include(appended);
    if (changed)
        owner_.DataChanged();
}

// Inline: the plotting adds thousands of points per step.
inline void TLineSeries::AddXY(double x, double y, std::string_view, TColor) {
    if (x_.empty() || x >= x_.back()) {
        x_.push_back(x);
        y_.push_back(y);
        yExtent_.Include(y);
        owner_.DataChanged();
    } else {
        InsertXY(x, y);
    }
}
