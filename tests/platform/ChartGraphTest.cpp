#include "ChartGraph.h"
#include "ChartAppearance.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

// The two graphs' line drawing, callable from the test.
class PlainGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;
    void Draw(QCPPainter *painter, const QVector<QPointF> &lines) const {
        drawLinePlot(painter, lines);
    }
};

class ProgramGraph : public TChartGraph {
public:
    using TChartGraph::TChartGraph;
    void Draw(QCPPainter *painter, const QVector<QPointF> &lines) const {
        drawLinePlot(painter, lines);
    }
};

constexpr double Gap = std::numeric_limits<double>::quiet_NaN();

// Fringes across 540 px of a 601 x 379 picture, count points, with fractional pixel places.
QVector<QPointF> Fringes(int count, double frequency) {
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double t = -3.0 + 6.0 * i / (count - 1);
        const double envelope = t == 0 ? 1.0 : std::sin(t) / t;
        points.append({30.3 + 540.0 * i / (count - 1),
                       340.2 - 300.0 * std::pow(envelope * std::cos(frequency * t), 2)});
    }
    return points;
}

QImage Blank(double ratio) {
    QImage picture(int(601 * ratio), int(379 * ratio), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    return picture;
}

template <typename TGraph>
QImage DrawnWith(const TGraph &graph, const QVector<QPointF> &lines, const QPen &pen,
                 double ratio = 1.0) {
    QImage picture = Blank(ratio);
    QCPPainter painter(&picture);
    painter.setAntialiasing(false);
    painter.setPen(pen);
    graph.Draw(&painter, lines);
    painter.end();
    return picture;
}

template <typename TGraph>
QImage DrawnBy(const QVector<QPointF> &lines, const QPen &pen, double ratio = 1.0) {
    QCustomPlot host;
    ApplyChartAppearance(host); // aliased, segments drawn one by one, as in the program
    return DrawnWith(*new TGraph(host.xAxis, host.yAxis), lines, pen, ratio);
}

// Every segment of the line on its own, without the segments whose ends fall on the same
// pixel, its ends on the nearest device pixel corners for a pen an even number of device
// pixels wide, on the nearest pixel centres for an odd one.
QImage DrawnSegmentBySegment(const QVector<QPointF> &lines, const QPen &pen, double ratio) {
    QImage picture = Blank(ratio);
    QPainter painter(&picture);
    painter.setPen(pen);
    const double centre = std::fmod(pen.widthF() * ratio, 2.0) == 1.0 ? 0.5 : 0.0;
    const auto onPixel = [ratio, centre](double v) {
        return (std::floor(v * ratio - centre + 0.5) + centre) / ratio;
    };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QLineF segment(onPixel(lines[i - 1].x()), onPixel(lines[i - 1].y()),
                             onPixel(lines[i].x()), onPixel(lines[i].y()));
        if (segment.p1() != segment.p2())
            painter.drawLine(segment);
    }
    return picture;
}

// The shortest run of the colour longer than `longerThan` pixels along the rows (or columns)
// of the picture, leaving out the runs that the picture's edge cuts.
int ShortestInnerRun(const QImage &picture, QRgb colour, Qt::Orientation along, int longerThan) {
    const bool rows = along == Qt::Horizontal;
    const int lines = rows ? picture.height() : picture.width();
    const int length = rows ? picture.width() : picture.height();
    const auto at = [&](int line, int i) {
        return (rows ? picture.pixel(i, line) : picture.pixel(line, i)) == colour;
    };
    int shortest = length;
    for (int line = 0; line < lines; ++line) {
        for (int i = 1; i < length - 1; ++i) {
            if (!at(line, i) || at(line, i - 1))
                continue;
            int end = i;
            while (end < length && at(line, end))
                ++end;
            if (end < length && end - i > longerThan)
                shortest = std::min(shortest, end - i);
            i = end;
        }
    }
    return shortest;
}

} // namespace

class ChartGraphTest : public QObject {
    Q_OBJECT
private slots:
    // On whole pixels the program's graph draws exactly what QCustomPlot's own draws, however
    // many points share a pixel column, across gaps, and with points repeated.
    void drawsWhatQCustomPlotDraws_data() {
        QTest::addColumn<QVector<QPointF>>("lines");
        QTest::addColumn<QPen>("pen");
        const QPen curve(Qt::red, 2);
        QVector<QPointF> gaps = Fringes(3000, 12);
        gaps[400] = gaps[1200] = gaps[1201] = {Gap, Gap};
        gaps[1800] = {gaps[1800].x(), Gap};
        const QVector<QPointF> repeated{{100, 100}, {100, 100}, {100, 100}, {Gap, Gap},
                                        {200, 50},  {Gap, Gap}, {300, 80},  {300.4, 80.2},
                                        {300, 200}, {301, 60},  {301, 60},  {302, 300}};
        // clang-format off
        QTest::newRow("9999 points, some 18 to a column") << Fringes(9999, 40) << curve;
        QTest::newRow("1500 points, steep flanks") << Fringes(1500, 40) << curve;
        QTest::newRow("gaps in the line") << gaps << curve;
        QTest::newRow("repeated and lone points") << repeated << curve;
        QTest::newRow("3 px pen") << Fringes(9999, 25) << QPen(Qt::blue, 3);
        QTest::newRow("4 px pen") << Fringes(9999, 25) << QPen(Qt::blue, 4);
        QTest::newRow("translucent pen") << Fringes(9999, 40) << QPen(QColor(0, 0, 255, 100), 2);
        QTest::newRow("flat caps") << Fringes(1500, 40) << QPen(Qt::red, 2, Qt::SolidLine, Qt::FlatCap);
        QTest::newRow("1 px pen, QCustomPlot's drawing") << Fringes(9999, 40) << QPen(Qt::red, 1);
        QTest::newRow("dashed pen, QCustomPlot's drawing") << Fringes(2000, 10) << QPen(Qt::black, 2, Qt::DashLine);
        // clang-format on
    }
    void drawsWhatQCustomPlotDraws() {
        QFETCH(QVector<QPointF>, lines);
        QFETCH(QPen, pen);
        const QImage expected = DrawnBy<PlainGraph>(lines, pen);
        QVERIFY(expected != QImage(expected.size(), expected.format()));
        QCOMPARE(DrawnBy<ProgramGraph>(lines, pen), expected);
    }

    // One graph drawing with a pen and then with others draws each pen's own pixels: the
    // segment shapes found for one width are not used for the next.
    void shapesFollowThePen() {
        QCustomPlot host;
        ApplyChartAppearance(host);
        const auto *graph = new ProgramGraph(host.xAxis, host.yAxis);
        const QVector<QPointF> lines = Fringes(1500, 40);
        for (const QPen &pen : {QPen(Qt::red, 2), QPen(Qt::red, 4), QPen(Qt::red, 3)})
            QCOMPARE(DrawnWith(*graph, lines, pen), DrawnBy<PlainGraph>(lines, pen));
    }

    // At any pixel ratio the line is a whole number of device pixels wide, and no run of it
    // along a row or a column is narrower, but for the corners of square caps at the joints
    // (at most half the width, as at ratio 2 and in QCustomPlot's own drawing): no edge steps
    // in by a pixel, as it did at fractional ratios with the ends on pixel corners under an
    // odd width.
    void lineIsCleanAtAnyRatio_data() {
        QTest::addColumn<QVector<QPointF>>("lines");
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("deviceWidth");
        const QPen curve(Qt::red, 2);
        // clang-format off
        QTest::newRow("gentle curve at 1.25") << Fringes(600, 2) << curve << 1.25 << 3;
        QTest::newRow("gentle curve at 1.5") << Fringes(600, 2) << curve << 1.5 << 3;
        QTest::newRow("gentle curve at 1.75") << Fringes(600, 2) << curve << 1.75 << 4;
        QTest::newRow("gentle curve at 2") << Fringes(600, 2) << curve << 2.0 << 4;
        QTest::newRow("1500 points at 1.5") << Fringes(1500, 12) << curve << 1.5 << 3;
        QTest::newRow("1500 points at 2") << Fringes(1500, 12) << curve << 2.0 << 4;
        QTest::newRow("1 px pen at 1.5") << Fringes(1500, 12) << QPen(Qt::red, 1) << 1.5 << 2;
        // clang-format on
    }
    void lineIsCleanAtAnyRatio() {
        QFETCH(QVector<QPointF>, lines);
        QFETCH(QPen, pen);
        QFETCH(double, ratio);
        QFETCH(int, deviceWidth);
        const QImage drawn = DrawnBy<ProgramGraph>(lines, pen, ratio);
        QVERIFY(drawn != Blank(ratio));
        const QRgb colour = pen.color().rgb();
        const int capCorner = deviceWidth / 2;
        QCOMPARE(ShortestInnerRun(drawn, colour, Qt::Horizontal, capCorner), deviceWidth);
        QCOMPARE(ShortestInnerRun(drawn, colour, Qt::Vertical, capCorner), deviceWidth);
    }

    // At pixel ratios above 1 the graph draws the pixels of the line's segments with their
    // ends on device pixels, whatever it merges or fills.
    void drawsTheSegmentsOnDevicePixels_data() {
        QTest::addColumn<QVector<QPointF>>("lines");
        QTest::addColumn<QPen>("pen");
        QTest::addColumn<double>("ratio");
        // clang-format off
        QTest::newRow("9999 points, 2 px pen") << Fringes(9999, 40) << QPen(Qt::red, 2) << 2.0;
        QTest::newRow("1500 points, 2 px pen") << Fringes(1500, 40) << QPen(Qt::red, 2) << 2.0;
        QTest::newRow("9999 points, 1 px pen") << Fringes(9999, 40) << QPen(Qt::red, 1) << 2.0;
        QTest::newRow("9999 points, 3 px pen") << Fringes(9999, 25) << QPen(Qt::blue, 3) << 2.0;
        QTest::newRow("1500 points, 1.5 px pen") << Fringes(1500, 25) << QPen(Qt::blue, 1.5) << 2.0;
        QTest::newRow("9999 points, 2 px pen at 1.5") << Fringes(9999, 40) << QPen(Qt::red, 2) << 1.5;
        QTest::newRow("1500 points, 2 px pen at 1.5") << Fringes(1500, 40) << QPen(Qt::red, 2) << 1.5;
        QTest::newRow("sparse points, 2 px pen at 3") << Fringes(200, 6) << QPen(Qt::red, 2) << 3.0;
        // clang-format on
    }
    void drawsTheSegmentsOnDevicePixels() {
        QFETCH(QVector<QPointF>, lines);
        QFETCH(QPen, pen);
        QFETCH(double, ratio);
        const QImage expected = DrawnSegmentBySegment(lines, pen, ratio);
        QVERIFY(expected != Blank(ratio));
        QCOMPARE(DrawnBy<ProgramGraph>(lines, pen, ratio), expected);
    }
};

REGISTER_TEST(ChartGraphTest);
#include "ChartGraphTest.moc"
