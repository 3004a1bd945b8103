#include "ScreenPlot.h"

#include "ChartLayers.h"
#include "ChartTicker.h"
#include "ColorConversion.h"
#include "Colors.h"
#include "DesignFonts.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SplitLineWidth = 2; // logical pixels of background between the panels
constexpr int LabelMargin = 4;    // from the image's corner
constexpr int LabelPadding = 3;   // between the label's box and its text

// The whole device pixels inside a logical rectangle: at a fractional ratio its edges fall
// inside device pixels, which the axis lines beside it partly cover.
QRect DeviceRect(const QRect &logical, double ratio) {
    const auto inward = [ratio](int edge, bool start) {
        const double device = edge * ratio;
        return static_cast<int>(start ? std::ceil(device - 1e-9) : std::floor(device + 1e-9));
    };
    const int left = inward(logical.left(), true), top = inward(logical.top(), true);
    return QRect(left, top, inward(logical.left() + logical.width(), false) - left,
                 inward(logical.top() + logical.height(), false) - top);
}

void StyleAxis(QCPAxis &axis, const QString &label) {
    axis.setTicker(QSharedPointer<QCPAxisTicker>(new TChartTicker(&axis)));
    axis.setTickLabelFont(ChartFont());
    axis.setLabelFont(ChartFont());
    axis.setLabel(label);
    axis.setTickLength(0, 4); // outwards, off the picture
    axis.setSubTickLength(0, 2);
    axis.setOffset(1); // the axis line beside the picture, not over its edge pixels
    axis.grid()->setVisible(false);
}

} // namespace

// A panel's image, one to one in device pixels over its plot area, and its label.
class TScreenPanelLayer : public QCPLayerable {
public:
    TScreenPanelLayer(QCustomPlot *plot, QCPAxisRect *rect) : QCPLayerable(plot), rect_(rect) {
        setLayer(ChartGraphsLayer);
    }
    void Set(TScreenPanel panel) { panel_ = std::move(panel); }
    void Clear() { panel_ = {}; }

    QRectF ImageRect() const {
        const double ratio = mParentPlot->devicePixelRatioF();
        const QRect device = DeviceRect(rect_->rect(), ratio);
        return QRectF(device.left() / ratio, device.top() / ratio, panel_.image.width() / ratio,
                      panel_.image.height() / ratio);
    }

protected:
    // QCustomPlot moves every clip one pixel up: one row more keeps the image's last.
    QRect clipRect() const override { return rect_->rect().adjusted(0, 0, 0, 1); }
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override {
        painter->setAntialiasing(false);
    }
    void draw(QCPPainter *painter) override {
        if (!rect_->visible())
            return;
        if (!panel_.image.isNull())
            painter->drawImage(ImageRect(), panel_.image);
        if (!panel_.label.isEmpty())
            DrawLabel(painter);
    }

private:
    void DrawLabel(QCPPainter *painter) const {
        const QFontMetrics metrics(mParentPlot->font());
        const QSize text = metrics.size(Qt::TextSingleLine, panel_.label);
        const QRect box(rect_->rect().topLeft() + QPoint(LabelMargin, LabelMargin),
                        text + QSize(2 * LabelPadding, 2 * LabelPadding));
        painter->setPen(QColor(160, 160, 160));
        painter->setBrush(Qt::white);
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setFont(mParentPlot->font());
        painter->setPen(Qt::black);
        painter->drawText(box.adjusted(LabelPadding, LabelPadding, -LabelPadding, -LabelPadding),
                          Qt::AlignLeft, panel_.label);
    }

    QCPAxisRect *rect_;
    TScreenPanel panel_;
};

// The text in place of the panels, in the middle of the plot.
class TScreenText : public QCPLayerable {
public:
    explicit TScreenText(QCustomPlot *plot) : QCPLayerable(plot) {}
    QString text;

protected:
    void applyDefaultAntialiasingHint(QCPPainter *) const override {}
    void draw(QCPPainter *painter) override {
        painter->setFont(mParentPlot->font());
        painter->setPen(Qt::black);
        painter->drawText(mParentPlot->viewport(), Qt::AlignCenter, text);
    }
};

TScreenPlot::TScreenPlot(QWidget *parent) : QCustomPlot(parent) {
    setBackground(QBrush(ToQColor(clSilver)));
    AddChartLayers(*this);
    setupPaintBuffers(); // QCustomPlot's assignment of the layers to buffers
    ReplacePaintBuffers(mPaintBuffers, viewport().size(), mBufferDevicePixelRatio,
                        mBackgroundBrush.color());
    setupPaintBuffers(); // the layers take the new buffers
    setFont(ChartFont());
    legend->setVisible(false);
    setInteractions(QCP::Interactions());
    setNotAntialiasedElements(QCP::aeAll);
    plotLayout()->setRowSpacing(SplitLineWidth);
    plotLayout()->setMargins(QMargins(4, 4, 12, 4));
    sides_ = new QCPMarginGroup(this);
    text_ = new TScreenText(this);
    text_->setVisible(false);
    AddPanel(axisRect());
    Arrange(0);
    // Any other whole replot (a resize, a new pixel ratio) draws axes of no known layout.
    connect(this, &QCustomPlot::afterReplot, this, [this] { drawnGrids_.clear(); });
}

TScreenPlot::~TScreenPlot() = default;

void TScreenPlot::AddPanel(QCPAxisRect *rect) {
    rect->setBackground(Qt::NoBrush); // the image covers it
    rect->setMarginGroup(QCP::msLeft | QCP::msRight, sides_);
    StyleAxis(*rect->axis(QCPAxis::atBottom), QStringLiteral("x [mm]"));
    StyleAxis(*rect->axis(QCPAxis::atLeft), QStringLiteral("y [mm]"));
    rect->axis(QCPAxis::atTop)->setVisible(false);
    rect->axis(QCPAxis::atRight)->setVisible(false);
    panels_.push_back({rect, new TScreenPanelLayer(this, rect)});
}

// The panels' plot areas top to bottom in the layout, the bottom axis on the lowest only; with
// none, the text.
void TScreenPlot::Arrange(int panels) {
    while (static_cast<int>(panels_.size()) < panels)
        AddPanel(new QCPAxisRect(this));
    QCPLayoutGrid *layout = plotLayout();
    for (int i = layout->elementCount() - 1; i >= 0; --i)
        if (QCPLayoutElement *element = layout->elementAt(i))
            layout->take(element);
    layout->simplify();
    for (int i = 0; i < static_cast<int>(panels_.size()); ++i) {
        TPanelParts &panel = Panel(i);
        const bool shown = i < panels;
        panel.rect->setVisible(shown);
        panel.rect->axis(QCPAxis::atBottom)->setVisible(i == panels - 1);
        if (shown)
            layout->addElement(i, 0, panel.rect);
        else
            panel.layer->Clear();
    }
    text_->setVisible(panels == 0);
    panelCount_ = panels;
}

TScreenPixelGrid TScreenPlot::PanelGrid(int index, const TChartRange &xMm) const {
    const QRect device = DeviceRect(Panel(index).rect->rect(), devicePixelRatioF());
    return {xMm, std::max(device.width(), 0), std::max(device.height(), 0)}; // none when squeezed
}

// The left axes' labels take room from the plot areas and depend on their ranges, which
// follow from the plot areas' size: a few passes settle it.
std::vector<TScreenPixelGrid> TScreenPlot::LayOut(int panels, const TChartRange &xMm) {
    const bool unchanged = panels == panelCount_ && viewport() == rect() && !laidGrids_.empty() &&
                           laidGrids_.front().x == xMm && laidRatio_ == devicePixelRatioF();
    if (unchanged)
        return laidGrids_; // a step of a slider: the same axes over the same plot areas
    if (panels != panelCount_)
        Arrange(panels);
    if (viewport() != rect())
        setViewport(rect());
    for (int i = 0; i < panels; ++i)
        Panel(i).rect->axis(QCPAxis::atBottom)->setRange(xMm.lower, xMm.upper);
    std::vector<TScreenPixelGrid> grids;
    for (int pass = 0; pass < 4; ++pass) {
        updateLayout();
        std::vector<TScreenPixelGrid> laid;
        for (int i = 0; i < panels; ++i)
            laid.push_back(PanelGrid(i, xMm));
        if (laid == grids)
            break;
        grids = std::move(laid);
        for (int i = 0; i < panels; ++i) {
            const TChartRange y = grids[static_cast<std::size_t>(i)].Y();
            Panel(i).rect->axis(QCPAxis::atLeft)->setRange(y.lower, y.upper);
        }
    }
    laidGrids_ = grids;
    laidRatio_ = devicePixelRatioF();
    return grids;
}

// The same grids give the axes the same ranges over the same plot areas: their pixels stay.
void TScreenPlot::SetPanels(std::vector<TScreenPanel> panels) {
    for (int i = 0; i < panelCount_ && i < static_cast<int>(panels.size()); ++i)
        Panel(i).layer->Set(std::move(panels[static_cast<std::size_t>(i)]));
    if (!laidGrids_.empty() && laidGrids_ == drawnGrids_) {
        layer(ChartGraphsLayer)->replot(); // falls back to a whole replot if buffers need one
    } else {
        replot(rpQueuedRefresh);
        drawnGrids_ = laidGrids_;
    }
    repaint(); // now: the pictures come after the charts' paint already
}

void TScreenPlot::ShowText(const QString &text) {
    Arrange(0);
    laidGrids_.clear();
    text_->text = text;
    replot(rpQueuedRefresh);
}

QRect TScreenPlot::PanelsArea() const {
    QRect area;
    for (int i = 0; i < panelCount_; ++i)
        area = area.united(Panel(i).rect->rect());
    return area;
}

QRectF TScreenPlot::PanelImageRect(int index) const {
    return Panel(index).layer->ImageRect();
}

QString TScreenPlot::Text() const {
    return text_->visible() ? text_->text : QString();
}

void TScreenPlot::paintEvent(QPaintEvent *) {
    const double ratio = devicePixelRatioF();
    if (!qFuzzyCompare(mBufferDevicePixelRatio, ratio)) {
        setBufferDevicePixelRatio(ratio); // moved to a screen of another ratio
        replot(rpQueuedRefresh);
        emit GridChanged();
        return;
    }
    QCPPainter painter(this);
    ComposePaintBuffers(painter, mPaintBuffers, mBufferDevicePixelRatio, PanelsArea(), rect());
}

// The next refresh lays the panels out anew; until then the images stay as they are.
void TScreenPlot::resizeEvent(QResizeEvent *event) {
    QCustomPlot::resizeEvent(event);
    emit GridChanged();
}
