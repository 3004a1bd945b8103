#pragma once
// The chart: a QCustomPlot widget holding an indexed list of line series.
// Adding or clearing points only marks the chart for repainting; the points are handed to
// QCustomPlot once, when the event loop next turns, decimated to what the device pixel
// columns can show. The curves have a buffer of their own: when the axes would draw the same
// pixels, only the curves are drawn anew, and only their part of the widget is painted.
#include "ChartAxesPicture.h"
#include "ChartAxisRange.h"
#include "ChartChangeFlag.h"
#include "ChartColumnExtremes.h"
#include "ChartCursors.h"
#include "ChartCurvesInPlace.h"
#include "ChartDrag.h"
#include "ChartLegend.h"
#include "ChartMarks.h"
#include "ChartNote.h"
#include "ChartSeries.h"
#include "ChartStrips.h"
#include "ColorType.h"
#include "SeriesPen.h"

#include <qcustomplot.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    const TLineSeries &Series(int index) const {
        return *series_.at(static_cast<std::size_t>(index));
    }
    int SeriesCount() const { return static_cast<int>(series_.size()); }

    void SetLeftAxisTitle(const QString &title);
    void SetBottomAxisTitle(const QString &title);
    // The axes' tick labels and titles (ChartFont() at the start). The notes, the legend and
    // the marks' labels take the chart's own font, which it inherits from its window.
    void SetAxisFont(const QFont &font);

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
    void SetMarkLineWidth(double width);
    const TChartMarks &Marks() const { return *marks_; }
    // The colour bands under the plot area, top to bottom; none gives the plot area its whole
    // height back.
    void SetStrips(std::vector<TChartStrip> strips);
    const TChartStrips &Strips() const { return *strips_; }
    // The readout cursor that follows the mouse over the plot area, labelled with the text
    // for its position; none switches it off.
    void SetHoverReadout(TChartHoverText text);
    // The ruler's cursors A and B, labelled with the text for their positions; none switches
    // it off. A left press on a cursor's handle or line moves it instead of zooming, and with
    // the chart focused Ctrl+Left/Right move A, Ctrl+Shift+Left/Right B by a pixel. (The
    // plain keys zoom and pan: ChartKeys.h.)
    void SetRuler(TChartRulerText text);
    const TChartCursors &Cursors() const { return cursors_; }
    TChartCursors &Cursors() { return cursors_; }
    // The legend in the plot area's upper right corner, over the curves; none: no legend.
    void SetLegend(std::vector<TChartLegendEntry> entries);
    const TChartLegend &Legend() const { return *legend_; }
    // A short text in the plot area's upper left corner, over the curves; empty: none.
    void SetNote(const QString &text);
    const TChartNote &Note() const { return *note_; }
    // A box of facts in the upper right corner, below the legend and clear of the note.
    void SetFacts(const QString &text);
    const TChartNote &Facts() const { return *facts_; }
    // The same in the lower left corner.
    void SetLowerNote(const QString &text);
    const TChartNote &LowerNote() const { return *lowerNote_; }

    // The mouse position over the chart in the axes' values: where the last mouse event over
    // the chart was, else where the cursor is now.
    void GetCursorValues(double &x, double &y);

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
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TLineSeries &AddGraphSeries(const std::string &title, TColor color, const TSeriesPen &pen,
                                bool scalesAxes);
    void DataChanged() { changes_.Note(); }
    void SetNoteText(TChartNote &note, const QString &text);
    void InstallPaintBuffers();
    void ScheduleFlush();
    void FlushIfShown();
    void ReplotChangedLayers();
    QRect CurvesReach() const;
    bool CurvesLayerLogsWhatItDraws() const;
    void SetCurvesLayerPixelLog(TChartPixelLog *log);
    bool SeriesColoursChanged() const;
    void ApplyAutomaticRanges();
    TChartExtent AutomaticYExtent() const;
    bool WidenYRangeToExactExtremes();
    TChartColumns ColumnsFor(const TLineSeries &series) const;
    void UpdateMarks();
    void HandPointsToGraph(const TLineSeries &series, QCPGraph &graph);
    void HandExactPointsToGraph(const TLineSeries &series, const TChartExactDrawing &exact,
                                const std::vector<std::size_t> &kept, const TChartColumns &columns,
                                QCPGraph &graph);
    const std::vector<TChartColumnExtremes> &
    ExactColumnExtremes(const TLineSeries &series, const TChartColumns &columns) const;
    TChartRanges AxisRanges() const;
    void FixRanges(const TChartRanges &ranges);
    void ZoomTo(QPoint press, QPoint release);
    void RestoreAutomaticRanges();
    bool OnChartArea(QPoint position) const;

    // Before the series, which note their changes in it.
    TChartChangeFlag changes_{[this] { ScheduleFlush(); }};
    std::vector<std::unique_ptr<TLineSeries>> series_;
    std::optional<TChartRange> fixedYRange_;
    TChartMarkSource markSource_;
    TChartMarks *marks_ = nullptr;    // owned by QCustomPlot
    TChartStrips *strips_ = nullptr;  // owned by QCustomPlot
    TChartNote *note_ = nullptr;      // owned by QCustomPlot
    TChartNote *lowerNote_ = nullptr; // owned by QCustomPlot
    TChartLegend *legend_ = nullptr;  // owned by QCustomPlot
    TChartNote *facts_ = nullptr;     // owned by QCustomPlot
    bool fixedRanges_ = false;
    TChartDrag drag_;
    TChartCursors cursors_;
    std::optional<QPoint> lastMousePosition_;
    QVector<QCPGraphData> handedPoints_;
    std::optional<TChartAxesPicture> drawnAxes_; // what the last whole replot drew
    std::uint64_t wholeReplots_ = 0;
    TChartCurvesInPlace curvesInPlace_;
};
