#pragma once
// The screen's picture with millimetre axes: one panel, or two one above the other (a held
// pattern over the live one, apart by a thin line), each an image of device pixels drawn one
// to one into its plot area, with a vertical axis of its own (the pixels square) and a label
// in its upper left corner; the bottom axis under the lowest panel. With no panel, a text in
// their place. The images lie on the charts' curves layer (ChartLayers.h): when the axes stay
// as they were, new images redraw that layer alone.
#include "ScreenPixelGrid.h"

#include <qcustomplot.h>

#include <vector>

class TScreenPanelLayer;
class TScreenText;

struct TScreenPanel {
    QImage image;  // the size of the panel's grid
    QString label; // empty: none
};

class TScreenPlot : public QCustomPlot {
    Q_OBJECT
public:
    explicit TScreenPlot(QWidget *parent = nullptr);
    ~TScreenPlot() override;

    // Lays out `panels` panels (1 or 2) over the horizontal range xMm and gives each panel's
    // grid, top to bottom; the panels' vertical axes span their grids.
    std::vector<TScreenPixelGrid> LayOut(int panels, const TChartRange &xMm);
    // The images for the last layout's grids, top to bottom, painted at once.
    void SetPanels(std::vector<TScreenPanel> panels);
    // The text alone, no panel.
    void ShowText(const QString &text);

    int PanelCount() const { return panelCount_; }
    // Where a panel's image is drawn, in the widget's logical pixels.
    QRectF PanelImageRect(int index) const;
    QString Text() const;

signals:
    // The size or the device pixel ratio changed: the panels need new grids.
    void GridChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct TPanelParts {
        QCPAxisRect *rect;
        TScreenPanelLayer *layer;
    };

    TPanelParts &Panel(int index) { return panels_[static_cast<std::size_t>(index)]; }
    const TPanelParts &Panel(int index) const { return panels_[static_cast<std::size_t>(index)]; }
    void AddPanel(QCPAxisRect *rect);
    void Arrange(int panels);
    TScreenPixelGrid PanelGrid(int index, const TChartRange &xMm) const;
    QRect PanelsArea() const;

    std::vector<TPanelParts> panels_;
    int panelCount_ = 0;
    std::vector<TScreenPixelGrid> laidGrids_;  // the last layout's
    double laidRatio_ = 0.0;                   // and its device pixel ratio
    std::vector<TScreenPixelGrid> drawnGrids_; // whose axes the last whole replot drew
    QCPMarginGroup *sides_ = nullptr;
    TScreenText *text_ = nullptr;
};
