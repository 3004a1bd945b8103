#pragma once
// What the axes, the grid and the tick labels of a chart draw, as far as their pixels go. Two
// pictures that draw the same pixels let a replot that changes only the curves leave the
// buffer with the axes as it is.
#include <QRect>
#include <QString>
#include <QVector>

class QCPAxis;
class QCustomPlot;

struct TChartAxisPicture {
    QString title;
    QVector<QString> labels;
    QVector<double> ticks;    // pixel positions along the axis
    QVector<double> subTicks; // the same for the sub-ticks
};

struct TChartAxesPicture {
    QRect viewport;
    QRect plotArea;
    double pixelRatio = 1.0;
    TChartAxisPicture x, y;
};

// The picture of the plot's bottom and left axes as its current layout places them.
TChartAxesPicture CurrentAxesPicture(QCustomPlot &plot);

// True when positions a and b draw the same pixels at the given device pixel ratio: grid
// lines and ticks are rounded to whole logical pixels, tick labels are placed at the position
// plus whole or half logical pixels and rounded to device pixels.
bool SamePixelPosition(double a, double b, double pixelRatio);

bool DrawSamePixels(const TChartAxesPicture &a, const TChartAxesPicture &b);
