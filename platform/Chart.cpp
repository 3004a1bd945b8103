#include "Chart.h"

#include "ChartAppearance.h"
#include "ChartAxisLimits.h"
#include "ChartBevel.h"
#include "ChartDecimation.h"
#include "ChartDeviceGrid.h"
#include "ChartGraph.h"
#include "ChartMouseRules.h"
#include "ChartPaintBuffer.h"
#include "ColorConversion.h"
#include "VectorState.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The curves' layer, with a paint buffer of its own, holding the grid below the curves. It
// lies below all other layers: those draw nothing inside the plot area but the axes, which
// belong above the curves.
const QString GraphsLayer = QStringLiteral("graphs");
// QCustomPlot gives the first buffer to the layers below the lowest buffered one, and the
// graphs layer is the lowest of all: its buffer is the second, the first stays empty.
constexpr qsizetype GraphsBufferIndex = 1;
// The top layer: everything above the graphs shares one buffer with the bevel, drawn last.
const QString BevelLayer = QStringLiteral("bevel");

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

TLineSeries::TLineSeries(TChart &owner, std::string title, TColor color, const TSeriesPen &pen)
    : owner_(owner), title_(std::move(title)), color_(color), pen_(pen) {}

void TLineSeries::SetSeriesColor(TColor color) {
    color_ = color;
    owner_.DataChanged();
}

void TLineSeries::SetPen(const TSeriesPen &pen) {
    pen_ = pen;
    owner_.DataChanged();
}

void TLineSeries::Clear() {
    x_.clear();
    y_.clear();
    yExtent_ = {};
    owner_.DataChanged();
}

void TLineSeries::InsertXY(double x, double y) {
    const auto at = std::upper_bound(x_.begin(), x_.end(), x) - x_.begin();
    x_.insert(x_.begin() + at, x);
    y_.insert(y_.begin() + at, y);
    yExtent_.Include(y);
    owner_.DataChanged();
}

void TLineSeries::GetCursorValues(double &x, double &y) const {
    owner_.CursorValues(x, y);
}

TChart::TChart(QWidget *parent) : QCustomPlot(parent) {
    ApplyChartAppearance(*this);
    addLayer(GraphsLayer, layer(0), limBelow);
    layer(GraphsLayer)->setMode(QCPLayer::lmBuffered);
    xAxis->grid()->setLayer(GraphsLayer);
    yAxis->grid()->setLayer(GraphsLayer);
    marks_ = new TChartMarks(this);
    marks_->setLayer(GraphsLayer);
    strips_ = new TChartStrips(this);
    strips_->setLayer(GraphsLayer);
    layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical); // holds nothing of ours
    addLayer(BevelLayer, layer(layerCount() - 1), limAbove);
    (new TChartBevel(this))->setLayer(BevelLayer);
    InstallPaintBuffers();
    connect(this, &QCustomPlot::afterReplot, this,
            [this] { drawnAxes_ = CurrentAxesPicture(*this); });
    setMouseTracking(true);
}

TChart::~TChart() = default;

// Our buffers in place of QCustomPlot's, the graphs layer's filled with the background: it
// covers the whole chart, so a paint needs no background fill and copies it instead of
// blending it.
void TChart::InstallPaintBuffers() {
    setupPaintBuffers(); // QCustomPlot's assignment of the layers to buffers
    for (qsizetype i = 0; i < mPaintBuffers.size(); ++i) {
        const QColor fill = i == GraphsBufferIndex ? mBackgroundBrush.color() : QColor();
        mPaintBuffers[i].reset(
            new TChartPaintBuffer(viewport().size(), mBufferDevicePixelRatio, fill));
    }
    setupPaintBuffers(); // the layers take the new buffers
}

TLineSeries &TChart::AddSeries(const std::string &title, TColor color, const TSeriesPen &pen) {
    auto *graph = new TChartGraph(xAxis, yAxis);
    graph->setLayer(GraphsLayer);
    graph->setName(QString::fromStdString(title));
    ApplySeriesStyle(*graph, SeriesQPen(color, pen));
    series_.push_back(std::make_unique<TLineSeries>(*this, title, color, pen));
    DataChanged();
    return *series_.back();
}

TLineSeries &TChart::AddOverlaySeries(const std::string &title, TColor color,
                                      const TSeriesPen &pen) {
    TLineSeries &series = AddSeries(title, color, pen);
    series.scalesAxes_ = false;
    return series;
}

void TChart::SetFixedYRange(std::optional<TChartRange> range) {
    fixedYRange_ = range;
    DataChanged();
}

void TChart::SetMarkSource(TChartMarkSource source) {
    markSource_ = std::move(source);
    DataChanged();
}

void TChart::SetStrips(std::vector<TChartStrip> strips) {
    xAxis->setOffset(strips.empty() ? 0 : ChartStripsHeight);
    strips_->SetStrips(std::move(strips));
    DataChanged();
}

void TChart::SetMarkColor(TColor color) {
    marks_->SetColor(color);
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

void TChart::SetDecimationEnabled(bool enabled) {
    decimation_ = enabled;
    DataChanged();
}

void TChart::MarkDirty() {
    dirty_ = true;
    update();
    // The points go to QCustomPlot before the paint that update() asks for, so that the paint
    // itself only composes the buffers. A chart that is not shown waits for its first paint.
    QMetaObject::invokeMethod(this, &TChart::FlushIfShown, Qt::QueuedConnection);
}

void TChart::FlushIfShown() {
    if (dirty_ && isVisible())
        Flush();
}

void TChart::Flush() {
    ClearUpperVectorState();
    if (viewport() != rect())
        setViewport(rect());
    if (!fixedRanges_)
        ApplyAutomaticRanges();
    updateLayout(); // the plot area's size for these ranges decides the pixel columns
    UpdateMarks();
    for (std::size_t i = 0; i < series_.size(); ++i)
        HandPointsToGraph(*series_[i], *graph(static_cast<int>(i)));
    dirty_ = false;
    ReplotChangedLayers();
}

// Only the curves when the axes, grid and labels would draw the pixels they drew last time.
void TChart::ReplotChangedLayers() {
    if (drawnAxes_ && DrawSamePixels(*drawnAxes_, CurrentAxesPicture(*this)))
        layer(GraphsLayer)->replot(); // falls back to a whole replot if buffers need one
    else
        replot(rpQueuedRefresh);
}

void TChart::ApplyAutomaticRanges() {
    TChartExtent x, y;
    for (const auto &series : series_) {
        if (series->x_.empty() || !series->scalesAxes_)
            continue;
        x.Include(series->x_.front());
        x.Include(series->x_.back());
        y.Include(series->yExtent_);
    }
    SetAxisRange(*xAxis, AutomaticAxisRange(x, ToChartRange(xAxis->range())));
    if (fixedYRange_ && !y.empty)
        SetAxisRange(*yAxis, *fixedYRange_);
    else
        SetAxisRange(*yAxis, AutomaticValueRange(y, ToChartRange(yAxis->range())));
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

void TChart::HandPointsToGraph(const TLineSeries &series, QCPGraph &graph) {
    const QPen pen = SeriesQPen(series.color_, series.pen_);
    graph.setPen(pen);
    const double ratio = devicePixelRatioF();
    const QRect plotArea = axisRect()->rect();
    const TChartColumns columns{xAxis->range().lower,
                                xAxis->range().upper,
                                decimation_ ? plotArea.width() : 0,
                                PenReach * ratio,
                                double(plotArea.left()),
                                ratio,
                                DeviceGridFor(pen.widthF(), ratio).offset};
    const std::vector<std::size_t> kept = DecimateToPixelColumns(series.x_, series.y_, columns);
    handedPoints_.resize(static_cast<qsizetype>(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i)
        handedPoints_[static_cast<qsizetype>(i)] = {series.x_[kept[i]], series.y_[kept[i]]};
    graph.data()->set(handedPoints_, true);
}

// A series in a system colour takes the desktop's current colour whenever it is painted.
bool TChart::SeriesColoursChanged() const {
    for (std::size_t i = 0; i < series_.size(); ++i) {
        if (graph(static_cast<int>(i))->pen().color() != ToQColor(series_[i]->color_))
            return true;
    }
    return false;
}

void TChart::paintEvent(QPaintEvent *) {
    ClearUpperVectorState();
    if (dirty_ || SeriesColoursChanged())
        Flush();
    const double ratio = devicePixelRatioF();
    if (!qFuzzyCompare(mBufferDevicePixelRatio, ratio)) {
        // moved to a screen of another pixel ratio: buffers of the new size first
        setBufferDevicePixelRatio(ratio);
        replot(rpQueuedRefresh);
        return;
    }
    QCPPainter painter(this);
    ComposeBuffers(painter);
    if (drag_ == TDrag::Zoom)
        DrawZoomRectangle(painter, QRect(pressPosition_, dragPosition_).normalized());
}

// The layers above the graphs draw nothing inside the plot area but its border (the ticks
// point outwards), so there their buffer is not blended at all. At a fractional pixel ratio
// the plot area's edges fall inside device pixels, and the whole buffer is blended.
void TChart::ComposeBuffers(QCPPainter &painter) const {
    const double ratio = mBufferDevicePixelRatio;
    const QRect inside = axisRect()->rect().adjusted(2, 2, -2, -2);
    for (qsizetype i = 0; i < mPaintBuffers.size(); ++i) {
        const auto *buffer = static_cast<const TChartPaintBuffer *>(mPaintBuffers[i].data());
        if (i > GraphsBufferIndex && ratio == std::floor(ratio) && !inside.isEmpty())
            buffer->DrawAround(&painter, inside);
        else
            buffer->draw(&painter);
    }
}

// The bevel is drawn from the palette at a whole replot.
void TChart::changeEvent(QEvent *event) {
    QCustomPlot::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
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

TChart::TDrag TChart::DragStartedBy(Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        return TDrag::Zoom;
    if (button == Qt::RightButton)
        return TDrag::Pan;
    return TDrag::None;
}

void TChart::mousePressEvent(QMouseEvent *event) {
    lastMousePosition_ = event->pos();
    if (drag_ != TDrag::None || !OnChartArea(event->pos()))
        return;
    if (dirty_)
        Flush(); // zoom and pan start from the ranges and plot area about to be shown
    drag_ = DragStartedBy(event->button());
    panMoved_ = false;
    pressPosition_ = dragPosition_ = event->pos();
    panStartX_ = ToChartRange(xAxis->range());
    panStartY_ = ToChartRange(yAxis->range());
}

void TChart::mouseMoveEvent(QMouseEvent *event) {
    lastMousePosition_ = event->pos();
    if (drag_ == TDrag::None)
        return;
    dragPosition_ = event->pos();
    if (drag_ == TDrag::Pan)
        PanTo(event->pos());
    else
        update(); // the zoom rectangle
}

void TChart::mouseReleaseEvent(QMouseEvent *event) {
    lastMousePosition_ = event->pos();
    if (drag_ == TDrag::None || DragStartedBy(event->button()) != drag_)
        return;
    drag_ = TDrag::None;
    update();
    switch (DragActionOnRelease(event->button(), pressPosition_, event->pos())) {
    case TChartDragAction::ZoomToRectangle:
        ZoomTo(pressPosition_, event->pos());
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
    drag_ = TDrag::None;
    update();
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

// A rectangle whose ranges the axes or their labels cannot show zooms nothing.
void TChart::ZoomTo(QPoint press, QPoint release) {
    const TChartRange x{xAxis->pixelToCoord(press.x()), xAxis->pixelToCoord(release.x())};
    const TChartRange y{yAxis->pixelToCoord(release.y()), yAxis->pixelToCoord(press.y())};
    if (!AxisRangeShowable(x.lower, x.upper) || !AxisRangeShowable(y.lower, y.upper))
        return;
    SetAxisRange(*xAxis, x);
    SetAxisRange(*yAxis, y);
    fixedRanges_ = true;
    DataChanged();
}

void TChart::RestoreAutomaticRanges() {
    fixedRanges_ = false;
    DataChanged();
}

void TChart::PanTo(QPoint position) {
    const QPoint moved = position - pressPosition_;
    if (moved.isNull() && !panMoved_)
        return; // a right click that has not moved yet pans nothing
    panMoved_ = true;
    const QRect plotArea = axisRect()->rect();
    SetAxisRange(*xAxis, PannedRange(panStartX_, moved.x(), plotArea.width()));
    SetAxisRange(*yAxis, PannedRange(panStartY_, -moved.y(), plotArea.height()));
    fixedRanges_ = true;
    DataChanged();
}

void TChart::CursorValues(double &x, double &y) {
    if (dirty_)
        Flush();
    const QPoint position = lastMousePosition_.value_or(mapFromGlobal(QCursor::pos()));
    x = AxisValueAt(*xAxis, position.x());
    y = AxisValueAt(*yAxis, position.y());
}
