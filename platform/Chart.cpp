#include "Chart.h"

#include "ChartAccessible.h"
#include "ChartAppearance.h"
#include "ChartAxisLimits.h"
#include "ChartBevel.h"
#include "ChartColumnExtremes.h"
#include "ChartDecimation.h"
#include "ChartDeviceGrid.h"
#include "ChartGraph.h"
#include "ChartKeys.h"
#include "ChartLayers.h"
#include "ColorConversion.h"
#include "VectorState.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <utility>

namespace {

// How far beyond each edge of the plot area a curve's pen reaches, in logical pixels.
constexpr double PenReach = 2.0;

TChartRange ToChartRange(const QCPRange &range) {
    return {range.lower, range.upper};
}

void SetAxisRange(QCPAxis &axis, const TChartRange &range) {
    axis.setRange(range.lower, range.upper);
}

// The axis value at a widget pixel; on a plot area without size, its lower end.
double AxisValueAt(const QCPAxis &axis, int pixel) {
    const QRect plotArea = axis.axisRect()->rect();
    const int length = axis.orientation() == Qt::Horizontal ? plotArea.width() : plotArea.height();
    if (length <= 0)
        return axis.range().lower;
    return axis.pixelToCoord(pixel);
}

} // namespace

TChart::TChart(QWidget *parent) : QCustomPlot(parent) {
    InstallChartAccessibility();
    ApplyChartAppearance(*this);
    AddChartLayers(*this);
    marks_ = new TChartMarks(this);
    marks_->setLayer(ChartGraphsLayer);
    strips_ = new TChartStrips(this);
    strips_->setLayer(ChartGraphsLayer);
    note_ = new TChartNote(this, TChartCorner::UpperLeft);
    note_->setLayer(ChartGraphsLayer);
    lowerNote_ = new TChartNote(this, TChartCorner::LowerLeft);
    lowerNote_->setLayer(ChartGraphsLayer);
    legend_ = new TChartLegend(this);
    legend_->setLayer(ChartGraphsLayer);
    facts_ = new TChartNote(this, TChartCorner::UpperRight, [this] {
        return std::vector<QRect>{legend_->BoxRect(), note_->BoxRect()};
    });
    facts_->setLayer(ChartGraphsLayer);
    (new TChartBevel(this))->setLayer(ChartBevelLayer);
    InstallPaintBuffers();
    setAttribute(Qt::WA_OpaquePaintEvent); // a paint covers its region with opaque buffers
    connect(this, &QCustomPlot::afterReplot, this, [this] {
        drawnAxes_ = CurrentAxesPicture(*this);
        ++wholeReplots_;
    });
    setMouseTracking(true);
}

TChart::~TChart() = default;

void TChart::InstallPaintBuffers() {
    setupPaintBuffers(); // QCustomPlot's assignment of the layers to buffers
    ReplacePaintBuffers(mPaintBuffers, viewport().size(), mBufferDevicePixelRatio,
                        mBackgroundBrush.color());
    setupPaintBuffers(); // the layers take the new buffers
}

TLineSeries &TChart::AddSeries(const std::string &title, TColor color, const TSeriesPen &pen) {
    return AddGraphSeries(title, color, pen, true);
}

TLineSeries &TChart::AddOverlaySeries(const std::string &title, TColor color,
                                      const TSeriesPen &pen) {
    return AddGraphSeries(title, color, pen, false);
}

TLineSeries &TChart::AddGraphSeries(const std::string &title, TColor color, const TSeriesPen &pen,
                                    bool scalesAxes) {
    auto *graph = new TChartGraph(xAxis, yAxis);
    graph->setLayer(ChartGraphsLayer);
    // The notes and the legend stay at the layer's end, drawn over every series. (Moving an
    // item between layers makes the next replot a whole one: done here, not per step.)
    note_->setLayer(ChartGraphsLayer);
    lowerNote_->setLayer(ChartGraphsLayer);
    legend_->setLayer(ChartGraphsLayer);
    facts_->setLayer(ChartGraphsLayer);
    graph->setName(QString::fromStdString(title));
    ApplySeriesStyle(*graph, SeriesQPen(color, pen));
    series_.push_back(
        std::make_unique<TLineSeries>(*this, changes_, title, color, pen, scalesAxes));
    DataChanged();
    return *series_.back();
}

void TChart::SetFixedYRange(std::optional<TChartRange> range) {
    fixedYRange_ = range;
    DataChanged();
}

void TChart::SetMarkSource(TChartMarkSource source) {
    markSource_ = std::move(source);
    SetTopBand(*this, markSource_ ? MarkLabelBandHeight(font()) : 0);
    DataChanged();
}

void TChart::SetStrips(std::vector<TChartStrip> strips) {
    xAxis->setOffset(strips.empty() ? 0 : ChartStripsHeight);
    strips_->SetStrips(std::move(strips));
    DataChanged();
}

void TChart::SetNote(const QString &text) {
    SetNoteText(*note_, text);
}

void TChart::SetLowerNote(const QString &text) {
    SetNoteText(*lowerNote_, text);
}

void TChart::SetNoteText(TChartNote &note, const QString &text) {
    if (text == note.Text())
        return;
    note.SetText(text);
    DataChanged();
}

void TChart::SetFacts(const QString &text) {
    SetNoteText(*facts_, text);
}

// Off and staying off asks for no paint.
void TChart::SetHoverReadout(TChartHoverText text) {
    const bool paint = text || cursors_.HoverOn();
    cursors_.SetHoverText(std::move(text));
    if (paint)
        update();
}

void TChart::SetRuler(TChartRulerText text) {
    const bool paint = text || cursors_.Ruler();
    cursors_.SetRulerText(std::move(text), xAxis->range().lower, xAxis->range().upper);
    if (paint)
        update();
}

void TChart::SetLegend(std::vector<TChartLegendEntry> entries) {
    if (entries == legend_->Entries())
        return;
    legend_->SetEntries(std::move(entries));
    DataChanged();
}

void TChart::SetMarkColor(TColor color) {
    marks_->SetColor(color);
    DataChanged();
}

void TChart::SetMarkLineWidth(double width) {
    marks_->SetLineWidth(width);
    DataChanged();
}

void TChart::SetLeftAxisTitle(const QString &title) {
    yAxis->setLabel(title);
    DataChanged();
}

void TChart::SetBottomAxisTitle(const QString &title) {
    xAxis->setLabel(title);
    DataChanged();
}

void TChart::SetAxisFont(const QFont &font) {
    for (QCPAxis *axis : {xAxis, yAxis}) {
        axis->setTickLabelFont(font);
        axis->setLabelFont(font);
    }
    drawnAxes_.reset();
    DataChanged();
}

// The first change since the last flush. The points go to QCustomPlot when the event loop
// next turns, and the flush asks for the paint of what it redrew, so that the paint itself
// only composes the buffers. A chart that is not shown waits for its first paint.
void TChart::ScheduleFlush() {
    QMetaObject::invokeMethod(this, &TChart::FlushIfShown, Qt::QueuedConnection);
}

void TChart::FlushIfShown() {
    if (changes_.Pending() && isVisible())
        Flush();
}

// Also called inside an event after a nested event loop (the save dialog's) has painted.
void TChart::Flush() {
    ClearUpperVectorState();
    if (viewport() != rect())
        setViewport(rect());
    if (!fixedRanges_)
        ApplyAutomaticRanges();
    updateLayout(); // the plot area's size for these ranges decides the pixel columns
    if (!fixedRanges_ && WidenYRangeToExactExtremes())
        updateLayout();
    UpdateMarks();
    for (std::size_t i = 0; i < series_.size(); ++i)
        HandPointsToGraph(*series_[i], *graph(static_cast<int>(i)));
    changes_.Clear();
    ReplotChangedLayers();
}

// Only the curves when the axes, grid and labels would draw the pixels they drew last time,
// and only their part of the widget painted: the rest stays in the window's backing store.
// A whole replot draws the curves' layer into its buffer as well, which no paint uses.
void TChart::ReplotChangedLayers() {
    if (drawnAxes_ && DrawSamePixels(*drawnAxes_, CurrentAxesPicture(*this)) &&
        !hasInvalidatedPaintBuffers()) {
        update(CurvesReach()); // the paint draws the curves' layer in place
    } else {
        replot(rpQueuedRefresh);
    }
}

// Where the curves' layer draws: the plot area, the marks' labels above it, the strips below
// it. The cursors' labels lie beyond, so with cursors shown the whole chart is painted.
QRect TChart::CurvesReach() const {
    if (cursors_.HoverOn() || cursors_.Ruler() || drag_.Active())
        return rect();
    const QRect plotArea = axisRect()->rect();
    const int labels = markSource_ ? MarkLabelBandHeight(font()) : 0;
    return QRect(QPoint(plotArea.left(), plotArea.top() - labels),
                 QPoint(plotArea.right(), plotArea.bottom() + xAxis->offset()));
}

void TChart::ApplyAutomaticRanges() {
    TChartExtent x;
    for (const auto &series : series_) {
        if (series->XValues().empty() || !series->ScalesAxes())
            continue;
        x.Include(series->XValues().front());
        x.Include(series->XValues().back());
    }
    SetAxisRange(*xAxis, AutomaticAxisRange(x, ToChartRange(xAxis->range())));
    const TChartExtent y = AutomaticYExtent();
    if (fixedYRange_ && !y.empty)
        SetAxisRange(*yAxis, *fixedYRange_);
    else
        SetAxisRange(*yAxis, AutomaticValueRange(y, ToChartRange(yAxis->range())));
}

TChartExtent TChart::AutomaticYExtent() const {
    TChartExtent y;
    for (const auto &series : series_) {
        if (!series->XValues().empty() && series->ScalesAxes())
            y.Include(series->DrawnYExtent());
    }
    return y;
}

// An exact drawing draws its columns' extremes, which may lie beyond its points' values (a
// zero between two points, a maximum they step over): the automatic value axis spans them as
// well. They need the plot area's columns, so this follows the layout; true where the range
// changed. Over the same visible range the extremes hardly depend on the columns' edges, so
// the layout that may follow a wider range does not ask for another round.
bool TChart::WidenYRangeToExactExtremes() {
    if (fixedYRange_)
        return false;
    TChartExtent y = AutomaticYExtent();
    bool exact = false;
    for (const auto &series : series_) {
        const TChartColumns columns = ColumnsFor(*series);
        if (!series->ExactDrawing() || series->XValues().empty() || !series->ScalesAxes() ||
            !UsableColumns(columns))
            continue;
        exact = true;
        for (const TChartColumnExtremes &column : ExactColumnExtremes(*series, columns)) {
            if (column.low)
                y.Include(column.low->y);
            if (column.high)
                y.Include(column.high->y);
        }
    }
    if (!exact)
        return false;
    const TChartRange before = ToChartRange(yAxis->range());
    SetAxisRange(*yAxis, AutomaticValueRange(y, before));
    return ToChartRange(yAxis->range()) != before;
}

void TChart::UpdateMarks() {
    if (!markSource_) {
        marks_->SetMarks({});
        return;
    }
    const QFontMetrics metrics(font());
    const TChartXView view{xAxis->range().lower, xAxis->range().upper,
                           [this](double x) { return xAxis->coordToPixel(x); },
                           [metrics](const std::string &text) {
                               return double(
                                   metrics.horizontalAdvance(QString::fromStdString(text)));
                           }};
    marks_->SetMarks(markSource_(view));
}

// The device pixel columns the series' points are thinned to and its exact drawing fills.
TChartColumns TChart::ColumnsFor(const TLineSeries &series) const {
    const QPen pen = SeriesQPen(series.SeriesColor(), series.Pen());
    const double ratio = devicePixelRatioF();
    const QRect plotArea = axisRect()->rect();
    return TChartColumns{xAxis->range().lower,
                         xAxis->range().upper,
                         plotArea.width(),
                         PenReach * ratio,
                         double(plotArea.left()),
                         ratio,
                         DeviceGridFor(pen.widthF(), ratio).offset};
}

const std::vector<TChartColumnExtremes> &
TChart::ExactColumnExtremes(const TLineSeries &series, const TChartColumns &columns) const {
    const int first = int(DeviceColumnOf(columns, columns.lower));
    const int last = int(DeviceColumnOf(columns, columns.upper));
    return series.ColumnExtremes(DeviceColumnSpans(columns, first, last));
}

void TChart::HandPointsToGraph(const TLineSeries &series, QCPGraph &graph) {
    graph.setPen(SeriesQPen(series.SeriesColor(), series.Pen()));
    const TChartColumns columns = ColumnsFor(series);
    const std::span<const double> x = series.XValues(), y = series.YValues();
    const std::vector<std::size_t> kept = DecimateToPixelColumns(x, y, columns);
    const TChartExactDrawing *exact = series.ExactDrawing();
    if (exact && !x.empty() && UsableColumns(columns)) {
        HandExactPointsToGraph(series, *exact, kept, columns, graph);
        return;
    }
    handedPoints_.resize(static_cast<qsizetype>(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i)
        handedPoints_[static_cast<qsizetype>(i)] = {x[kept[i]], y[kept[i]]};
    graph.data()->set(handedPoints_, true);
}

// The kept points scaled, with the columns' extremes where the points do not draw them.
void TChart::HandExactPointsToGraph(const TLineSeries &series, const TChartExactDrawing &exact,
                                    const std::vector<std::size_t> &kept,
                                    const TChartColumns &columns, QCPGraph &graph) {
    std::vector<TChartPoint> points;
    points.reserve(kept.size());
    for (const std::size_t i : kept)
        points.push_back({series.XValue(int(i)), series.YValue(int(i)) * exact.scale});
    const int first = int(DeviceColumnOf(columns, columns.lower));
    const double offset = columns.offset;
    const auto deviceRowOf = [this, &columns, offset](double value) {
        return std::floor(yAxis->coordToPixel(value) * columns.ratio - offset + 0.5);
    };
    MergeColumnExtremes(points, columns, first, ExactColumnExtremes(series, columns), deviceRowOf);
    handedPoints_.resize(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        handedPoints_[static_cast<qsizetype>(i)] = {points[i].x, points[i].y};
    graph.data()->set(handedPoints_, true);
}

// A series in a system colour takes the desktop's current colour whenever it is painted.
bool TChart::SeriesColoursChanged() const {
    for (std::size_t i = 0; i < series_.size(); ++i) {
        if (graph(static_cast<int>(i))->pen().color() != ToQColor(series_[i]->SeriesColor()))
            return true;
    }
    return false;
}

void TChart::paintEvent(QPaintEvent *event) {
    if (changes_.Pending() || SeriesColoursChanged())
        Flush();
    const double ratio = devicePixelRatioF();
    if (!qFuzzyCompare(mBufferDevicePixelRatio, ratio)) {
        // moved to a screen of another pixel ratio: buffers of the new size first
        setBufferDevicePixelRatio(ratio);
        replot(rpQueuedRefresh);
        return;
    }
    QCPPainter painter(this);
    // Over what the last paint left in the backing store, if it drew only logged pixels. Qt
    // clears what it repaints of a window with an alpha channel (a translucent one).
    const QWindow *shown = window()->windowHandle();
    const bool logged = CurvesLayerLogsWhatItDraws() && event->region().rectCount() == 1 && shown &&
                        !shown->format().hasAlpha();
    TChartPixelLog log;
    SetCurvesLayerPixelLog(logged ? &log : nullptr);
    const bool aboveDirect = ComposePaintBuffers(
        painter, mPaintBuffers, mBufferDevicePixelRatio, axisRect()->rect(), event->rect(),
        layer(ChartGraphsLayer),
        logged ? curvesInPlace_.Restorable(event->rect(), wholeReplots_) : nullptr,
        logged ? &log : nullptr);
    SetCurvesLayerPixelLog(nullptr);
    cursors_.Draw(painter, font(), *xAxis, axisRect()->rect(),
                  legend_->BoxRect().united(facts_->BoxRect()));
    const std::optional<QRect> zoom = drag_.ZoomRectangle();
    if (zoom)
        DrawZoomRectangle(painter, *zoom);
    const bool nothingOver = !cursors_.HoverOn() && !cursors_.Ruler() && !zoom;
    curvesInPlace_.Painted(event->rect(), wholeReplots_, std::move(log),
                           logged && aboveDirect && nothingOver);
}

// The curves' layer draws nothing but its graphs' lines, each solid and logged where it is
// filled as pixel columns, and boxes of text that log where they lie, at a pixel ratio of 1.
bool TChart::CurvesLayerLogsWhatItDraws() const {
    if (mBufferDevicePixelRatio != 1.0 || !marks_->Marks().empty() || !strips_->Strips().empty())
        return false;
    for (int i = 0; i < graphCount(); ++i) {
        const QCPGraph &g = *graph(i);
        if (g.visible() && (g.brush().style() != Qt::NoBrush || !g.scatterStyle().isNone() ||
                            g.lineStyle() != QCPGraph::lsLine))
            return false;
    }
    return true;
}

void TChart::SetCurvesLayerPixelLog(TChartPixelLog *log) {
    for (int i = 0; i < graphCount(); ++i)
        static_cast<TChartGraph *>(graph(i))->SetPixelLog(log);
    for (TChartNote *note : {note_, lowerNote_, facts_})
        note->SetPixelLog(log);
    legend_->SetPixelLog(log);
}

// The bevel is drawn from the palette at a whole replot.
void TChart::changeEvent(QEvent *event) {
    QCustomPlot::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        drawnAxes_.reset();
        DataChanged();
    }
}

// QCustomPlot would replot at once with points thinned for the old size; the next paint
// thins them for the new one instead. QWidget::grab() of a widget never shown sends a resize
// event every time, with the same size: nothing to redo then.
void TChart::resizeEvent(QResizeEvent *) {
    if (viewport() == rect())
        return;
    setViewport(rect());
    DataChanged();
}

bool TChart::OnChartArea(QPoint position) const {
    return axisRect()->outerRect().contains(position);
}

void TChart::mousePressEvent(QMouseEvent *event) {
    lastMousePosition_ = event->pos();
    if (drag_.Active() || !OnChartArea(event->pos()))
        return;
    if (changes_.Pending())
        Flush(); // zoom and pan start from the ranges and plot area about to be shown
    if (event->button() == Qt::LeftButton &&
        cursors_.Press(event->pos(), *xAxis, axisRect()->rect())) {
        update();
        return;
    }
    drag_.Start(event->button(), event->pos(), AxisRanges());
}

void TChart::mouseMoveEvent(QMouseEvent *event) {
    lastMousePosition_ = event->pos();
    if (cursors_.Move(event->pos(), *xAxis, axisRect()->rect()))
        update();
    if (!drag_.Active())
        return;
    drag_.MoveTo(event->pos());
    if (drag_.ZoomRectangle())
        update();
    else if (const std::optional<TChartRanges> panned = drag_.PannedRanges(axisRect()->size()))
        FixRanges(*panned);
}

void TChart::mouseReleaseEvent(QMouseEvent *event) {
    lastMousePosition_ = event->pos();
    if (event->button() == Qt::LeftButton && cursors_.Release()) {
        update();
        return;
    }
    const std::optional<TChartDragEnd> end = drag_.Release(event->button(), event->pos());
    if (!end)
        return;
    update();
    switch (end->action) {
    case TChartDragAction::ZoomToRectangle:
        ZoomTo(end->press, end->release);
        break;
    case TChartDragAction::RestoreAutomaticRanges:
        RestoreAutomaticRanges();
        break;
    case TChartDragAction::None:
        break;
    }
}

// The second press of a double-click must not start a drag.
void TChart::mouseDoubleClickEvent(QMouseEvent *event) {
    lastMousePosition_ = event->pos();
    drag_.Cancel();
    update();
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void TChart::leaveEvent(QEvent *event) {
    QCustomPlot::leaveEvent(event);
    if (cursors_.Leave())
        update();
}

void TChart::keyPressEvent(QKeyEvent *event) {
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (arrow && (event->modifiers() & Qt::ControlModifier)) {
        const TRulerCursor cursor =
            event->modifiers() & Qt::ShiftModifier ? TRulerCursor::B : TRulerCursor::A;
        if (cursors_.Nudge(cursor, event->key() == Qt::Key_Left ? -1 : 1, *xAxis)) {
            update();
            return;
        }
    }
    const TChartKeyAction action = ChartKeyAction(event->key(), event->modifiers());
    if (action == TChartKeyAction::None) {
        QCustomPlot::keyPressEvent(event);
        return;
    }
    if (changes_.Pending())
        Flush(); // from the ranges about to be shown
    if (action == TChartKeyAction::Restore) {
        RestoreAutomaticRanges();
        return;
    }
    const TChartRanges ranges = *RangesAfterKey(action, AxisRanges());
    if (AxisRangeShowable(ranges.x.lower, ranges.x.upper) &&
        AxisRangeShowable(ranges.y.lower, ranges.y.upper))
        FixRanges(ranges);
}

TChartRanges TChart::AxisRanges() const {
    return {ToChartRange(xAxis->range()), ToChartRange(yAxis->range())};
}

void TChart::FixRanges(const TChartRanges &ranges) {
    SetAxisRange(*xAxis, ranges.x);
    SetAxisRange(*yAxis, ranges.y);
    fixedRanges_ = true;
    DataChanged();
}

// A rectangle whose ranges the axes or their labels cannot show zooms nothing.
void TChart::ZoomTo(QPoint press, QPoint release) {
    const TChartRange x{xAxis->pixelToCoord(press.x()), xAxis->pixelToCoord(release.x())};
    const TChartRange y{yAxis->pixelToCoord(release.y()), yAxis->pixelToCoord(press.y())};
    if (AxisRangeShowable(x.lower, x.upper) && AxisRangeShowable(y.lower, y.upper))
        FixRanges({x, y});
}

void TChart::RestoreAutomaticRanges() {
    fixedRanges_ = false;
    DataChanged();
}

void TChart::GetCursorValues(double &x, double &y) {
    if (changes_.Pending())
        Flush();
    const QPoint position = lastMousePosition_.value_or(mapFromGlobal(QCursor::pos()));
    x = AxisValueAt(*xAxis, position.x());
    y = AxisValueAt(*yAxis, position.y());
}
