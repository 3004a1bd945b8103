// The screen's plot, at the screen's device pixel ratio (also run by name with QT_SCALE_FACTOR
// 2, 1.5, 1.25 and 1.75): an image of the grid's size lands one to one on device pixels,
// the pixels are square and the middle row lies on y = 0, two panels stack with their own
// vertical axes, and an image-only change draws what a whole replot draws.
#include "ScreenPlot.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>

namespace {

// Device pixels in a pattern no scaling keeps: each its own colour from its column and row.
QImage PatternOf(const TScreenPixelGrid &grid, int seed = 0) {
    QImage image(grid.columns, grid.rows, QImage::Format_RGB32);
    for (int y = 0; y < grid.rows; ++y)
        for (int x = 0; x < grid.columns; ++x)
            image.setPixel(x, y, qRgb((x * 37 + seed) % 256, (y * 53) % 256, ((x ^ y) * 11) % 256));
    return image;
}

QImage Grab(TScreenPlot &plot) {
    return plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixels of a panel's image as the plot paints it.
QImage PaintedPanel(TScreenPlot &plot, int panel) {
    const double ratio = plot.devicePixelRatioF();
    const QRectF area = plot.PanelImageRect(panel);
    const QRect device(static_cast<int>(std::lround(area.left() * ratio)),
                       static_cast<int>(std::lround(area.top() * ratio)),
                       static_cast<int>(std::lround(area.width() * ratio)),
                       static_cast<int>(std::lround(area.height() * ratio)));
    QImage painted = Grab(plot).copy(device);
    painted.setDevicePixelRatio(1.0); // compared pixel for pixel
    return painted;
}

} // namespace

class ScreenPlotTest : public QObject {
    Q_OBJECT
private slots:
    void imageLandsOnDevicePixels_data() {
        QTest::addColumn<int>("panels");
        QTest::newRow("one panel") << 1;
        QTest::newRow("two panels") << 2;
    }
    void imageLandsOnDevicePixels() {
        QFETCH(int, panels);
        TScreenPlot plot;
        plot.resize(523, 317);
        const std::vector<TScreenPixelGrid> grids = plot.LayOut(panels, {-12.5, 30.0});
        QCOMPARE(int(grids.size()), panels);
        std::vector<TScreenPanel> shown;
        for (int i = 0; i < panels; ++i)
            shown.push_back({PatternOf(grids[std::size_t(i)], i), QString()});
        plot.SetPanels(shown);
        for (int i = 0; i < panels; ++i) {
            const TScreenPixelGrid &grid = grids[std::size_t(i)];
            QVERIFY(grid.columns > 300 && grid.rows > 50);
            QCOMPARE(grid.columns, grids.front().columns);
            QCOMPARE(PaintedPanel(plot, i), shown[std::size_t(i)].image);
        }
        if (panels == 2)
            QVERIFY(plot.PanelImageRect(0).bottom() < plot.PanelImageRect(1).top());
    }

    // The axes span the grid: x as asked, y with the x axis' millimetres per pixel, the
    // middle row's centre on 0.
    void squarePixelsCentredOnZero() {
        TScreenPlot plot;
        plot.resize(600, 300);
        const TScreenPixelGrid grid = plot.LayOut(1, {-30.0, 30.0}).front();
        const QCPRange x = plot.axisRect(0)->axis(QCPAxis::atBottom)->range();
        const QCPRange y = plot.axisRect(0)->axis(QCPAxis::atLeft)->range();
        QCOMPARE(x.lower, -30.0);
        QCOMPARE(x.upper, 30.0);
        const double step = 60.0 / grid.columns;
        QVERIFY(std::abs(y.size() / grid.rows - step) < 1e-12);
        const double middleCentre = y.upper - (grid.rows / 2 + 0.5) * step;
        QVERIFY(std::abs(middleCentre) < 1e-12);
    }

    // New images over the same axes replot only their layer; the plot paints as after a whole
    // replot, the label over the image.
    void newImagesDrawAsAWholeReplot() {
        TScreenPlot plot;
        plot.resize(480, 260);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        const TScreenPixelGrid grid = plot.LayOut(1, {-5.0, 5.0}).front();
        plot.SetPanels({{PatternOf(grid, 0), QStringLiteral("aktuální")}});
        QCoreApplication::processEvents();
        QCOMPARE(plot.LayOut(1, {-5.0, 5.0}).front(), grid);
        plot.SetPanels({{PatternOf(grid, 99), QStringLiteral("aktuální")}});
        QCoreApplication::processEvents();
        const QImage layerOnly = Grab(plot);
        plot.replot();
        QCoreApplication::processEvents();
        QCOMPARE(layerOnly, Grab(plot));
        const QRect belowLabel(0, grid.rows / 2, grid.columns, grid.rows - grid.rows / 2);
        QCOMPARE(PaintedPanel(plot, 0).copy(belowLabel), PatternOf(grid, 99).copy(belowLabel));
    }

    void textInPlaceOfPanels() {
        TScreenPlot plot;
        plot.resize(300, 200);
        plot.LayOut(1, {0.0, 1.0});
        plot.ShowText(QStringLiteral("Zatím nic nevykresleno"));
        QCOMPARE(plot.PanelCount(), 0);
        QCOMPARE(plot.Text(), QStringLiteral("Zatím nic nevykresleno"));
        const QImage image = Grab(plot);
        QCOMPARE(image.pixelColor(image.rect().center() + QPoint(0, 60)), QColor(192, 192, 192));
        QVERIFY(image.copy(QRect(0, image.height() / 2 - 8, image.width(), 16)) !=
                image.copy(QRect(0, 10, image.width(), 16)));
    }
};

REGISTER_TEST(ScreenPlotTest);
#include "ScreenPlotTest.moc"
