#pragma once
// Chart pictures for the chart tests: curves to draw, grabs, and pixel counts.
#include "Chart.h"
#include "ColorConversion.h"
#include "Colors.h"

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>

// The size both charts have in the program's window.
inline const QSize ProgramChartSize(601, 379);

inline int CountPixels(const QImage &image, TColor color) {
    const QRgb wanted = ToQColor(color).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == wanted;
    return count;
}

inline int CountDifferingPixels(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// What the chart paints now, in device pixels.
inline QImage Grab(TChart &chart) {
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline void AddSine(TLineSeries &series, int count) {
    for (int i = 0; i < count; ++i)
        series.AddXY(i / 10.0, std::sin(i / 10.0));
}

// Dense fringes under a diffraction envelope with steep flanks: about 7 px per fringe at
// the program's chart size, 9999 points, some 18 to each pixel column.
inline void AddFringes(TLineSeries &series, double frequency = 40, int count = 9999) {
    for (int i = 0; i < count; ++i) {
        const double x = -3.0 + 6.0 * i / (count - 1);
        const double envelope = x == 0 ? 1.0 : std::sin(x) / x;
        series.AddXY(x, std::pow(envelope * std::cos(frequency * x), 2));
    }
}

inline void SetProgramAxisTitles(TChart &chart) {
    chart.SetLeftAxisTitle(QStringLiteral("normovaná intenzita"));
    chart.SetBottomAxisTitle(QStringLiteral("poloha na stínítku [mm]"));
}

// A left drag right and down over the given fractions of the plot area.
inline void ZoomDrag(TChart &chart, QPointF fromFraction, QPointF toFraction) {
    const QRect plot = chart.axisRect()->rect();
    const auto at = [&](QPointF f) {
        return plot.topLeft() + QPoint(qRound(plot.width() * f.x()), qRound(plot.height() * f.y()));
    };
    QTest::mousePress(&chart, Qt::LeftButton, {}, at(fromFraction));
    QTest::mouseMove(&chart, at(toFraction));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, at(toFraction));
}

// How a flat line across the whole plot area lies in device pixels.
struct Stroke {
    int thickness = 0;      // the most pixels of its colour in one column
    int coveredColumns = 0; // the columns between the axis lines that hold its colour
    int plotColumns = 0;    // the columns between the axis lines
};

// In an image of the chart at the device pixel ratio, whose plot area is plot (logical).
inline Stroke MeasureFlatLine(const QImage &image, const QRect &plot, double ratio, TColor color) {
    const QRgb wanted = ToQColor(color).rgb();
    Stroke stroke;
    // Inside the axis lines on the plot area's left and right edges.
    const int left = qRound((plot.left() + 1) * ratio);
    const int right = qRound((plot.left() + plot.width() - 1) * ratio);
    stroke.plotColumns = right - left;
    for (int x = left; x < right; ++x) {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y)
            pixels += image.pixel(x, y) == wanted;
        stroke.thickness = std::max(stroke.thickness, pixels);
        stroke.coveredColumns += pixels > 0;
    }
    return stroke;
}

inline Stroke MeasureFlatLine(TChart &chart, TColor color) {
    const QImage image = Grab(chart); // lays the chart out first
    return MeasureFlatLine(image, chart.axisRect()->rect(), chart.devicePixelRatioF(), color);
}

// Points many to a pixel column along y = 0.5, from x = 0 to 1.
inline void AddFlatLine(TLineSeries &series) {
    const int count = 4000;
    for (int i = 0; i < count; ++i)
        series.AddXY(i / (count - 1.0), 0.5);
}

// A chart at the program's size whose series 0, a red diagonal, sets the axes to 0 ... 1.
inline void AddRangeSeries(TChart &chart) {
    chart.resize(ProgramChartSize);
    TLineSeries &range = chart.AddSeries("range", clRed);
    range.AddXY(0, 0);
    range.AddXY(1, 1);
}

// The expected look of a flat line in a pen: as thick as the pen in device pixels, and
// either unbroken or broken into its dash pattern all along.
inline void CheckFlatLineStroke(const Stroke &stroke, const TSeriesPen &pen, double ratio) {
    QCOMPARE(stroke.thickness, qRound(pen.width * ratio));
    const QString covered =
        QStringLiteral("%1 of %2 columns").arg(stroke.coveredColumns).arg(stroke.plotColumns);
    if (pen.style == TSeriesLineStyle::Solid) {
        QVERIFY2(stroke.coveredColumns == stroke.plotColumns, qPrintable(covered));
    } else {
        QVERIFY2(stroke.coveredColumns < stroke.plotColumns * 0.9, qPrintable(covered));
        QVERIFY2(stroke.coveredColumns > stroke.plotColumns * 0.3, qPrintable(covered));
    }
}

// Pens for the pen tests, with the Qt pen style each stands for.
inline void AddPenRows() {
    QTest::addColumn<TSeriesPen>("pen");
    QTest::addColumn<Qt::PenStyle>("qtStyle");
    // clang-format off
    QTest::newRow("default: 2 px solid") << TSeriesPen{} << Qt::SolidLine;
    QTest::newRow("1 px dashed") << TSeriesPen{1, TSeriesLineStyle::Dash} << Qt::DashLine;
    QTest::newRow("2 px dotted") << TSeriesPen{2, TSeriesLineStyle::Dot} << Qt::DotLine;
    QTest::newRow("1 px solid") << TSeriesPen{1, TSeriesLineStyle::Solid} << Qt::SolidLine;
    // clang-format on
}

struct Rendering {
    QImage image;
    int handedPoints;
};

// Hands every point of each series to its graph in place of the thinned ones and has
// QCustomPlot draw the whole chart again: the curves as QCustomPlot itself draws them.
inline void HandEveryPoint(TChart &chart) {
    chart.Flush();
    for (int i = 0; i < chart.SeriesCount(); ++i) {
        const TLineSeries &series = chart.Series(i);
        QVector<QCPGraphData> points;
        for (int k = 0; k < series.Count(); ++k)
            points.append({series.XValue(k), series.YValue(k)});
        chart.graph(i)->data()->set(points, true);
    }
    chart.replot();
}

// Renders the fringes at the program's size, thinned as the chart hands them over or with
// every point, optionally after the same zoom drag.
inline Rendering RenderFringes(bool thinned, bool zoomed) {
    TChart chart;
    chart.resize(ProgramChartSize);
    SetProgramAxisTitles(chart);
    AddFringes(chart.AddSeries("reálná", clRed));
    chart.Flush();
    if (zoomed)
        ZoomDrag(chart, {0.3, 0.2}, {0.45, 0.9});
    if (!thinned)
        HandEveryPoint(chart);
    const QImage image = Grab(chart);
    return {image, chart.graph(0)->dataCount()};
}

// The cases of CompareThinnedWithFullLine: the whole curve, and a zoom with the line leaving
// the plot.
inline void AddThinnedLineRows() {
    QTest::addColumn<bool>("zoomed");
    // clang-format off
    QTest::newRow("whole curve") << false;
    QTest::newRow("zoomed into a flank, line leaving the plot") << true;
    // clang-format on
}

// The thinned line against every point drawn, at the device pixel ratio the test runs with:
// the same pixels from far fewer points. Both are aliased segments with their ends rounded to
// whole pixels, so a column's first, lowest, highest and last point cover the pixels of all.
inline void CompareThinnedWithFullLine(bool zoomed, double ratio) {
    const Rendering full = RenderFringes(false, zoomed);
    const Rendering fast = RenderFringes(true, zoomed);
    QCOMPARE(full.handedPoints, 9999);
    QVERIFY2(fast.handedPoints < 9999 * ratio / 3, qPrintable(QString::number(fast.handedPoints)));
    QCOMPARE(fast.image.size(), ProgramChartSize * ratio);
    QVERIFY(CountPixels(full.image, clRed) > 5000 * ratio * ratio);
    QCOMPARE(CountDifferingPixels(full.image, fast.image), 0);
}
