#include "Chart.h"
#include "ChartView.h"
#include "CornerNote.h"
#include "ExactPeaksOverlay.h"
#include "TestRegistry.h"
#include "ToolsFixture.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(TChartView)

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double DesignDegreesPerRadian = 57.29577951;

// A grating whose principal maxima (0,011 mm wide) the table's 0,04 mm steps miss.
const TSetup FineGrating{2.0, 1000.0, 0.1e-3, 546e-9, 10e-6};
const TSetup StartUp{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};

// The points the chart hands to QCustomPlot for a series, after a flush at 601 x 379.
QVector<QPointF> Drawn(TChart &chart, int series = 0) {
    chart.resize(601, 379);
    chart.Flush();
    QVector<QPointF> points;
    for (auto it = chart.graph(series)->data()->constBegin(); it != chart.graph(series)->data()->constEnd(); ++it)
        points.push_back({it->key, it->value});
    return points;
}

// The principal maximum of order m in the chart view's values, and its height normalised by
// the zeroth order's: the single aperture's sinc^2 and the 1/r^2 fall-off (the array factor
// is M^2 at both).
struct TPeak {
    double value, height;
};

TPeak Peak(const TSetup &s, long long m, TChartView view) {
    const double sine = double(m) * s.lambda / s.d;
    const double x = s.D * sine / std::sqrt(1.0 - sine * sine), r = std::hypot(s.D, x);
    const double beta = Pi * s.p * sine / s.lambda;
    const double sinc = m == 0 ? 1.0 : std::sin(beta) / beta;
    const double value = view == TChartView::Position ? x * 1000 : std::asin(sine) * DesignDegreesPerRadian;
    return {value, sinc * sinc * s.D * s.D / (r * r)};
}

// The highest point drawn within half a device column of the value.
double HighestNear(TChart &chart, const QVector<QPointF> &points, double value) {
    const double halfColumn = chart.xAxis->range().size() / chart.axisRect()->width() / 2.0;
    double highest = 0.0;
    for (const QPointF &p : points)
        if (std::abs(p.x() - value) <= halfColumn)
            highest = std::max(highest, p.y());
    return highest;
}

} // namespace

class ExactPeaksTest : public QObject {
    Q_OBJECT
private slots:
    void principalMaximaReachTheirHeight_data() {
        QTest::addColumn<TChartView>("view");
        QTest::newRow("position") << TChartView::Position;
        QTest::newRow("angle") << TChartView::Angle;
    }
    // At M = 1000 every principal maximum in +-30 mm reaches its height within 1 % in the
    // drawn columns, where the table's own points fall short of some of them.
    void principalMaximaReachTheirHeight() {
        QFETCH(TChartView, view);
        ToolsFixture f(FineGrating);
        f.Draw(-30, 30, 1500);
        TChart &chart = view == TChartView::Position ? f.chart1 : f.chart2;
        const QVector<QPointF> table = Drawn(chart);
        f.SetTools({TTool::ExactPeaks});
        f.views.ShowTools(f.document);
        const QVector<QPointF> exact = Drawn(chart);
        int missedByTable = 0;
        for (long long m = -2; m <= 2; ++m) {
            const TPeak peak = Peak(FineGrating, m, view);
            const double drawn = HighestNear(chart, exact, peak.value);
            QVERIFY2(std::abs(drawn - peak.height) <= 0.01,
                     qPrintable(QString("order %1: %2 against %3").arg(m).arg(drawn).arg(peak.height)));
            missedByTable += HighestNear(chart, table, peak.value) < peak.height - 0.01;
        }
        QVERIFY(missedByTable > 0);
        QCOMPARE(chart.Note().Text(), QString::fromUtf8(ExactPeaksNote.text));
    }

    // A curve the table resolves draws the same points both ways, and switching the tool off
    // gives the table's drawing back.
    void resolvedCurveDrawsTheSame() {
        ToolsFixture f(StartUp);
        f.Draw(-30, 30, 1500);
        const QVector<QPointF> position = Drawn(f.chart1), angle = Drawn(f.chart2);
        f.SetTools({TTool::ExactPeaks});
        f.views.ShowTools(f.document);
        QCOMPARE(Drawn(f.chart1), position);
        QCOMPARE(Drawn(f.chart2), angle);
        ToolsFixture fine(FineGrating);
        fine.Draw(-30, 30, 1500);
        const QVector<QPointF> table = Drawn(fine.chart1);
        fine.SetTools({TTool::ExactPeaks});
        fine.views.ShowTools(fine.document);
        QVERIFY(Drawn(fine.chart1) != table);
        fine.SetTools({});
        fine.views.ShowTools(fine.document);
        QCOMPARE(Drawn(fine.chart1), table);
        QVERIFY(fine.chart1.Note().Text().isEmpty());
    }

    // Where the table steps over the largest maximum, the curve is normalised by it: the
    // drawn top is 1 at x = 0, the table's points scaled below it, the axis widened to it.
    void normalisedByTheExactMaximum() {
        ToolsFixture f(FineGrating);
        f.SetTools({TTool::ExactPeaks});
        f.Draw(-29.99, 30.01, 1500); // x = 0 falls between two points
        const QVector<QPointF> points = Drawn(f.chart1);
        QVERIFY(std::abs(HighestNear(f.chart1, points, 0.0) - 1.0) < 1e-9);
        double highestElsewhere = 0.0;
        for (const QPointF &p : points)
            if (std::abs(p.x()) > 0.01)
                highestElsewhere = std::max(highestElsewhere, p.y());
        QVERIFY(highestElsewhere < 1.0);
        QVERIFY(f.chart1.yAxis->range().upper >= 1.0);
    }

    // The automatic value axis spans what is drawn: a table of a dozen points stays well above
    // the zeros between the grating's maxima, which the columns draw and the axis reaches.
    void axisSpansTheDrawnExtremes() {
        ToolsFixture f(FineGrating);
        f.SetTools({TTool::ExactPeaks});
        f.Draw(-30, 30, 11);
        const QVector<QPointF> points = Drawn(f.chart1);
        double lowest = points.first().y(), highest = lowest;
        for (const QPointF &p : points) {
            lowest = std::min(lowest, p.y());
            highest = std::max(highest, p.y());
        }
        const QCPRange range = f.chart1.yAxis->range();
        QVERIFY2(range.lower <= lowest && highest <= range.upper,
                 qPrintable(QString("%1 to %2 drawn on %3 to %4")
                                .arg(lowest).arg(highest).arg(range.lower).arg(range.upper)));
        QVERIFY(lowest < 1e-6);
    }

    // A held curve keeps its exact drawing beside the live one; drawn again without "Fixuj",
    // the second series is empty and draws nothing, not the former curve's maxima.
    void holdAndRelease() {
        ToolsFixture f(FineGrating);
        f.SetTools({TTool::ExactPeaks});
        f.Draw(-30, 30, 1500);
        f.hold = true;
        f.setup.lambda = 600e-9;
        f.Draw(-30, 30, 1500);
        QVERIFY(Drawn(f.chart1, 0) != Drawn(f.chart1, 1));
        QVERIFY(!Drawn(f.chart1, 1).isEmpty());
        f.hold = false;
        f.Draw(-30, 30, 1500);
        QVERIFY(Drawn(f.chart1, 1).isEmpty());
        QVERIFY(!Drawn(f.chart1, 0).isEmpty());
    }

    // Zoomed in, the columns are narrower and the extremes are found anew for them.
    void followsZoom() {
        ToolsFixture f(FineGrating);
        f.SetTools({TTool::ExactPeaks});
        f.Draw(-30, 30, 1500);
        TChart &chart = f.chart1;
        chart.resize(601, 379);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.Flush();
        const QRect plot = chart.axisRect()->rect();
        const auto pixel = [&](double mm) { return int(std::round(chart.xAxis->coordToPixel(mm))); };
        const QPoint from(pixel(9.5), plot.top() + 5), to(pixel(12.5), plot.bottom() - 5);
        QTest::mousePress(&chart, Qt::LeftButton, {}, from);
        QTest::mouseMove(&chart, (from + to) / 2);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
        const QVector<QPointF> zoomed = Drawn(chart);
        QVERIFY(chart.xAxis->range().size() < 4.0);
        const TPeak first = Peak(FineGrating, 1, TChartView::Position);
        QVERIFY(std::abs(HighestNear(chart, zoomed, first.value) - first.height) <= 0.01);
        int inside = 0; // about one point a column or more
        for (const QPointF &p : zoomed)
            inside += chart.xAxis->range().contains(p.x());
        QVERIFY(inside > plot.width() / 2);
    }
};

REGISTER_TEST(ExactPeaksTest);
#include "ExactPeaksTest.moc"
