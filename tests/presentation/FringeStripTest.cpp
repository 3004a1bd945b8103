#include "FringeStrip.h"

#include "Colors.h"
#include "Curve.h"
#include "StripColourOfLight.h"
#include "TestRegistry.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(TChartView)

namespace {

// Three points of a curve: dark, bright, half.
TChartStrip ThreePointStrip(double nm, bool blackOnly) {
    return FringeStrip({-1.0, 0.0, 2.0}, {0.0, 1.0, 0.5}, nm, blackOnly);
}

} // namespace

class FringeStripTest : public QObject {
    Q_OBJECT
private slots:
    // At a curve's point the strip has the strip colour of that point's intensity; between two
    // points the intensity is linear; beyond the curve it is dark.
    void brightnessFollowsTheIntensity_data() {
        QTest::addColumn<bool>("blackOnly");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("intensity");
        // clang-format off
        QTest::newRow("a dark point") << false << -1.0 << 0.0;
        QTest::newRow("the bright point") << false << 0.0 << 1.0;
        QTest::newRow("the last point") << false << 2.0 << 0.5;
        QTest::newRow("half-way up") << false << -0.5 << 0.5;
        QTest::newRow("a quarter down") << false << 0.5 << 0.875;
        QTest::newRow("left of the curve") << false << -3.0 << 0.0;
        QTest::newRow("right of the curve") << false << 2.5 << 0.0;
        QTest::newRow("greys: the bright point") << true << 0.0 << 1.0;
        QTest::newRow("greys: half-way up") << true << -0.5 << 0.5;
        // clang-format on
    }
    void brightnessFollowsTheIntensity() {
        QFETCH(bool, blackOnly);
        QFETCH(double, x);
        QFETCH(double, intensity);
        const TChartStrip strip = ThreePointStrip(546, blackOnly);
        const TColor expected =
            blackOnly ? GreyStripColour(intensity) : StripColour(546, intensity).value();
        QCOMPARE(strip.colourAt(x), expected);
        QVERIFY(strip.text.empty());
    }

    // Light the eye does not see: a neutral grey strip that says so, in greys too.
    void invisibleLightIsGrey_data() {
        QTest::addColumn<double>("nm");
        QTest::addColumn<bool>("blackOnly");
        // clang-format off
        QTest::newRow("300 nm") << 300.0 << false;
        QTest::newRow("900 nm") << 900.0 << false;
        QTest::newRow("900 nm in greys") << 900.0 << true;
        // clang-format on
    }
    void invisibleLightIsGrey() {
        QFETCH(double, nm);
        QFETCH(bool, blackOnly);
        const TChartStrip strip = ThreePointStrip(nm, blackOnly);
        QCOMPARE(QString::fromStdString(strip.text), QStringLiteral("neviditelné"));
        QCOMPARE(strip.colourAt(0.0), strip.colourAt(-1.0));
        QCOMPARE(strip.colourAt(0.0), clGray);
    }

    // A curve gives the strip of its plotted points (from the second on) in each chart's view:
    // millimetres on the position chart, degrees on the angle chart.
    void stripOfACurve_data() {
        QTest::addColumn<TChartView>("view");
        QTest::newRow("position") << TChartView::Position;
        QTest::newRow("angle") << TChartView::Angle;
    }
    void stripOfACurve() {
        QFETCH(TChartView, view);
        TCurve curve;
        curve.wavelengthNm = 650;
        TIntensityTable &table = *curve.table;
        table.count = 21;
        for (std::size_t i = 0; i < table.count; ++i) {
            table.x[i] = (double(i) - 10) * 1e-3;
            table.theta[i] = std::atan(table.x[i] / 2.0);
            table.I[i] = double(i % 4) / 4.0;
        }
        const TChartStrip strip = FringeStrip(curve, view, false);
        for (std::size_t i = 1; i < table.count; ++i) {
            const double at = view == TChartView::Position ? table.x[i] * 1000
                                                           : table.theta[i] * 57.29577951;
            QCOMPARE(strip.colourAt(at), StripColour(650, table.I[i]).value());
        }
        // The first point is not plotted: left of the second one the strip is dark.
        const double left = view == TChartView::Position ? -9.5 : std::atan(-9.5e-3 / 2.0) * 57.29577951;
        QCOMPARE(strip.colourAt(left), StripColour(650, 0.0).value());
    }
};

REGISTER_TEST(FringeStripTest);
#include "FringeStripTest.moc"
