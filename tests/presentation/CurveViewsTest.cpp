#include "CurveViews.h"
#include "Chart.h"
#include "Colors.h"
#include "CurveDocument.h"
#include "CurveParameters.h"
#include "FormatSettings.h"
#include "StripColourOfLight.h"
#include "CursorReadoutOverlay.h"
#include "OrderMarksOverlay.h"
#include "RulerOverlay.h"
#include "PlottedPoints.h"
#include "TestRegistry.h"
#include "ToolsFixture.h"

#include <QTest>
#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(TSetup)
Q_DECLARE_METATYPE(TChartView)
Q_DECLARE_METATYPE(TLightSource)

namespace {

constexpr double DesignDegreesPerRadian = 57.29577951;

// The principal maximum of order m on the screen, m.
double OrderX(const TSetup &s, long long m) {
    return s.D * std::tan(std::asin(double(m) * s.lambda / s.d));
}

// Marks 10 px apart from px 0, labels 8 px wide.
TChartXView LinearView(double lower, double upper, double pxPerValue) {
    return {lower, upper, [=](double x) { return (x - lower) * pxPerValue; },
            [](const std::string &) { return 8.0; }};
}

// The copied text's rows from the header on, after the curves' parameter rows.
QStringList DataRows(const std::string &text) {
    QStringList rows = QString::fromStdString(text).split('\n', Qt::SkipEmptyParts);
    while (!rows.isEmpty() && !rows.first().startsWith(QString::fromUtf8("poloha")))
        rows.removeFirst();
    return rows;
}

int NearestIndex(const TLineSeries &series, double x) {
    int best = 0;
    for (int i = 1; i < series.Count(); ++i)
        if (std::abs(series.XValue(i) - x) < std::abs(series.XValue(best) - x))
            best = i;
    return best;
}

} // namespace

class CurveViewsTest : public QObject {
    Q_OBJECT
private slots:
    // The envelope lies on or above the curve at every plotted point and touches it at the
    // principal maxima, in both charts; black with "Jen černě".
    void envelopeBoundsTheCurve_data() {
        QTest::addColumn<double>("M");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<bool>("blackOnly");
        // clang-format off
        QTest::newRow("two apertures") << 2.0 << false << false;
        QTest::newRow("five apertures, black") << 5.0 << false << true;
        QTest::newRow("five apertures over a held curve") << 5.0 << true << false;
        // clang-format on
    }
    void envelopeBoundsTheCurve() {
        QFETCH(double, M);
        QFETCH(bool, hold);
        QFETCH(bool, blackOnly);
        ToolsFixture f(TSetup{2.0, M, 0.1e-3, 546e-9, 30e-6});
        f.SetTools({TTool::Envelope});
        f.document.SetBlackOnly(blackOnly);
        f.Draw(-30, 30, 1500);
        f.hold = hold;
        f.Draw(-30, 30, 1500);
        const int active = hold ? 1 : 0;
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            const TLineSeries &curve = chart->Series(active);
            const TLineSeries &envelope = chart->Series(EnvelopeSeriesIndex);
            QCOMPARE(envelope.Count(), curve.Count());
            QCOMPARE(envelope.SeriesColor(), blackOnly ? clBlack : clGray);
            QCOMPARE(envelope.Pen(), (TSeriesPen{1, TSeriesLineStyle::Dash}));
            for (int i = 0; i < curve.Count(); ++i) {
                QCOMPARE(envelope.XValue(i), curve.XValue(i));
                QVERIFY2(curve.YValue(i) <= envelope.YValue(i) * (1 + 1e-12),
                         qPrintable(QString::number(i)));
            }
            for (long long m = -2; m <= 2; ++m) {
                const double x = OrderX(f.setup, m);
                const double at =
                    chart == &f.chart1 ? x * 1000 : std::atan(x / f.setup.D) * DesignDegreesPerRadian;
                const int i = NearestIndex(curve, at);
                QVERIFY2(curve.YValue(i) > envelope.YValue(i) * 0.999,
                         qPrintable(QString::number(m)));
            }
        }
    }

    // Switched off, or before any accepted draw, the envelope and the marks are gone.
    void toolsOffLeaveNothing() {
        const TSetup setup{2.0, 3.0, 0.1e-3, 546e-9, 30e-6};
        ToolsFixture off(setup);
        off.SetTools({TTool::FringeStrips, TTool::Envelope, TTool::OrderMarks,
                      TTool::CursorReadout, TTool::Ruler});
        off.Draw(-30, 30, 1500);
        off.SetTools({});
        off.views.ShowTools(off.document);
        ToolsFixture undrawn(setup);
        undrawn.SetTools({TTool::FringeStrips, TTool::Envelope, TTool::OrderMarks});
        undrawn.views.ShowTools(undrawn.document);
        for (ToolsFixture *f : {&off, &undrawn}) {
            for (TChart *chart : {&f->chart1, &f->chart2}) {
                chart->Flush();
                QCOMPARE(chart->Series(EnvelopeSeriesIndex).Count(), 0);
                QVERIFY(chart->Marks().Marks().empty());
                QVERIFY(chart->Strips().Strips().empty());
                QVERIFY(!chart->Cursors().HoverOn());
                QVERIFY(!chart->Cursors().Ruler());
            }
        }
    }

    // The marks stand where d sin(theta) = m lambda puts them: x = D tan(theta) in mm on the
    // position chart, theta in degrees on the angle chart, for the orders in the visible range.
    void orderMarksFollowTheFormula_data() {
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<TChartView>("chartView");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("count");
        // clang-format off
        QTest::newRow("start-up setup, position") << TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6} << TChartView::Position << -30.0 << 30.0 << 5;
        QTest::newRow("start-up setup, angle") << TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6} << TChartView::Angle << -0.86 << 0.86 << 5;
        QTest::newRow("fine grating, wide angles") << TSetup{0.5, 10.0, 2e-6, 700e-9, 1e-6} << TChartView::Angle << -89.0 << 89.0 << 5;
        QTest::newRow("off centre, position") << TSetup{1.0, 4.0, 20e-6, 400e-9, 5e-6} << TChartView::Position << 15.0 << 95.0 << 4;
        QTest::newRow("too many orders: none") << TSetup{0.1, 2.0, 10e-3, 400e-9, 10e-6} << TChartView::Position << -30.0 << 30.0 << 0;
        // d = 1000 lambda: order m at asin(m / 1000); halfway between orders bound the range.
        const TSetup thousand{1.0, 2.0, 500e-6, 500e-9, 10e-6};
        const auto between = [](double m) { return std::asin(m / 1000) * DesignDegreesPerRadian; };
        QTest::newRow("300 orders, the most: all") << thousand << TChartView::Angle << between(-149.5) << between(150.5) << 300;
        QTest::newRow("301 orders: none") << thousand << TChartView::Angle << between(-150.5) << between(150.5) << 0;
        // clang-format on
    }
    void orderMarksFollowTheFormula() {
        QFETCH(TSetup, setup);
        QFETCH(TChartView, chartView);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, count);
        const std::vector<TChartMark> marks =
            OrderChartMarks(setup, chartView, LinearView(lower, upper, 1.0));
        QCOMPARE(int(marks.size()), count);
        for (const TChartMark &mark : marks) {
            QVERIFY(lower <= mark.x && mark.x <= upper);
            const double sine = chartView == TChartView::Position
                                    ? std::sin(std::atan(mark.x / 1000 / setup.D))
                                    : std::sin(mark.x / DesignDegreesPerRadian);
            const double order = sine * setup.d / setup.lambda;
            QVERIFY2(std::abs(order - std::round(order)) < 1e-6,
                     qPrintable(QString::number(order)));
        }
    }

    // Marks 10 px apart with labels 8 px wide: every second one is labelled with its order
    // (the outermost far enough from the edges to stay on their marks).
    void orderLabelsAreThinned() {
        const TSetup setup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
        const double spacingMm = OrderX(setup, 1) * 1000;
        const std::vector<TChartMark> marks =
            OrderChartMarks(setup, TChartView::Position, LinearView(-105, 105, 10.0 / spacingMm));
        QCOMPARE(marks.size(), std::size_t(19));
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const long long m = std::llround(marks[i].x / spacingMm);
            QCOMPARE(marks[i].label, i % 2 == 0 ? std::to_string(m) : std::string());
        }
    }

    // d = 3p: the orders +-3, +-6 fall on the single aperture's minima, their labels are
    // struck through; the others' are not.
    void missingOrdersStruckThrough() {
        const TSetup setup{2.0, 5.0, 0.3e-3, 546e-9, 0.1e-3};
        const double spacingMm = OrderX(setup, 1) * 1000;
        const std::vector<TChartMark> marks =
            OrderChartMarks(setup, TChartView::Position, LinearView(-30, 30, 20.0 / spacingMm));
        QCOMPARE(marks.size(), std::size_t(17)); // orders -8 to 8
        for (const TChartMark &mark : marks) {
            const long long m = std::llround(std::sin(std::atan(mark.x / 1000 / setup.D)) * setup.d / setup.lambda);
            QCOMPARE(mark.struckThrough, m != 0 && m % 3 == 0);
        }
    }

    // With a held curve on another grid (range and step count) than the live one, each view
    // follows its own curve: the series, the strips, the envelope and the copied columns.
    void holdOnAnotherGrid() {
        ToolsFixture f(TSetup{2.0, 5.0, 0.1e-3, 546e-9, 30e-6});
        f.SetTools({TTool::FringeStrips, TTool::Envelope});
        f.Draw(-30, 30, 1500);
        f.hold = true;
        f.setup.M = 3; // another curve at the same wavelength: the strips' colour alone cannot tell
        f.Draw(-10, 10, 999);
        const TIntensityTable &held = *f.document.Held()->table;
        const TIntensityTable &live = *f.document.Live()->table;
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            QCOMPARE(chart->Series(0).Count(), 1500);
            QCOMPARE(chart->Series(1).Count(), 999);
            QCOMPARE(chart->Series(EnvelopeSeriesIndex).Count(), 999);
            const std::vector<TChartStrip> &strips = chart->Strips().Strips();
            QCOMPARE(strips.size(), std::size_t(2));
            const bool position = chart == &f.chart1;
            const auto at = [position](const TIntensityTable &table, std::size_t i) {
                return position ? table.x[i] * 1000 : table.theta[i] * DesignDegreesPerRadian;
            };
            for (std::size_t i : {std::size_t(1), std::size_t(510), std::size_t(640), std::size_t(777)}) {
                QCOMPARE(strips[0].colourAt(at(held, i)), StripColour(546, held.I[i]).value());
                QCOMPARE(chart->Series(0).YValue(int(i) - 1), held.I[i]);
            }
            for (std::size_t i : {std::size_t(1), std::size_t(333), std::size_t(999)}) {
                QCOMPARE(strips[1].colourAt(at(live, i)), StripColour(546, live.I[i]).value());
                QCOMPARE(chart->Series(EnvelopeSeriesIndex).XValue(int(i) - 1), at(live, i));
            }
            QCOMPARE(strips[1].colourAt(at(held, 1)), StripColour(546, 0.0).value()); // beyond the live curve
        }
        const QStringList rows = DataRows(PlottedDataText(f.document));
        QCOMPARE(rows.size(), 1 + 1500);
        QCOMPARE(rows[999].split('\t').value(0).toDouble(), live.x[999] * 1000);
        QCOMPARE(rows[1000].split('\t').value(0), QString()); // the live curve has ended
        QCOMPARE(rows[1500].split('\t').value(3).toDouble(), held.x[1500] * 1000);
    }

    // "Fixuj" ticked before the first draw holds nothing: the curve goes beside the (empty)
    // held place, yet the strips and the copied text show the one curve there is.
    void holdBeforeTheFirstDrawHoldsNothing() {
        ToolsFixture f(TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6});
        f.SetTools({TTool::FringeStrips});
        f.hold = true;
        f.Draw(-30, 30, 200);
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            QCOMPARE(chart->Series(0).Count(), 0);
            QCOMPARE(chart->Series(1).Count(), 200);
            QCOMPARE(chart->Strips().Strips().size(), std::size_t(1));
            QVERIFY(chart->Strips().Strips()[0].text.empty()); // not an invisible held curve
        }
        const QStringList rows = DataRows(PlottedDataText(f.document));
        QCOMPARE(rows.size(), 201);
        QCOMPARE(rows[0].split('\t').size(), 3);
    }

    // A source of separate lines marks each line's orders in the line's colour (the sodium
    // doublet: two marks per order), black with "Jen černě"; a laser marks its own
    // wavelength's orders; white light's continuum marks none.
    void orderMarksPerLine() {
        ToolsFixture f(TSetup{2.0, 5.0, 0.1e-3, 546e-9, 10e-6});
        f.SetTools({TTool::OrderMarks});
        const auto marks = [&f]() {
            f.chart1.Flush();
            return f.chart1.Marks().Marks();
        };
        f.document.SetSource(TLightSource::SodiumLamp);
        f.Draw(-30, 30, 1500);
        const std::vector<TChartMark> sodium = marks();
        QCOMPARE(sodium.size(), std::size_t(10)); // orders -2 ... 2 of both lines
        const TColor yellow = StripColour(588.995, 1.0).value();
        for (const TChartMark &mark : sodium)
            QVERIFY(mark.colour && (*mark.colour == yellow || *mark.colour == StripColour(589.592, 1.0).value()));
        QVERIFY(std::is_sorted(sodium.begin(), sodium.end(),
                               [](const TChartMark &a, const TChartMark &b) { return a.x < b.x; }));
        const double first = 2.0 * std::tan(std::asin(588.995e-9 / 0.1e-3)) * 1000;
        QVERIFY(std::any_of(sodium.begin(), sodium.end(),
                            [first](const TChartMark &m) { return std::abs(m.x - first) < 1e-9; }));
        f.document.SetBlackOnly(true);
        f.views.ShowTools(f.document);
        for (const TChartMark &mark : marks())
            QVERIFY(!mark.colour);
        f.document.SetBlackOnly(false);
        f.document.SetSource(TLightSource::HeNeLaser);
        f.Draw(-30, 30, 1500);
        const std::vector<TChartMark> laser = marks();
        QCOMPARE(laser.size(), std::size_t(5));
        QVERIFY(std::abs(laser[3].x - 2.0 * std::tan(std::asin(632.8e-9 / 0.1e-3)) * 1000) < 1e-9);
        f.document.SetSource(TLightSource::Incandescent);
        f.Draw(-30, 30, 1500);
        QVERIFY(marks().empty());
    }

    // The resolving-power note on both charts after every draw with a light of two or more
    // lines: the sodium pair needs 987,1, so 987 apertures leave it unresolved in the first
    // order and 988 resolve it; an order the single aperture's minimum wipes out is named so;
    // one line or white light draws no note.
    void resolvingPowerNoteFollowsTheDraw_data() {
        QTest::addColumn<TLightSource>("source");
        QTest::addColumn<TSetup>("setup");
        QTest::addColumn<QString>("note");
        const QString sodium = QString::fromUtf8("Čáry 588,995 a 589,592 nm: potřeba λ/Δλ = 987,1\n");
        // clang-format off
        QTest::newRow("sodium, 500") << TLightSource::SodiumLamp << TSetup{2.0, 500.0, 0.1e-3, 546e-9, 10e-6}
            << sodium + QString::fromUtf8("1. řád: R = 500 < 987,1, nerozlišeno\n2. řád: R = 1000 ≥ 987,1, rozlišeno");
        QTest::newRow("sodium, 987") << TLightSource::SodiumLamp << TSetup{2.0, 987.0, 0.1e-3, 546e-9, 10e-6}
            << sodium + QString::fromUtf8("1. řád: R = 987 < 987,1, nerozlišeno\n2. řád: R = 1974 ≥ 987,1, rozlišeno");
        QTest::newRow("sodium, 988") << TLightSource::SodiumLamp << TSetup{2.0, 988.0, 0.1e-3, 546e-9, 10e-6}
            << sodium + QString::fromUtf8("1. řád: R = 988 ≥ 987,1, rozlišeno\n2. řád: R = 1976 ≥ 987,1, rozlišeno");
        QTest::newRow("sodium, second order missing") << TLightSource::SodiumLamp << TSetup{2.0, 988.0, 0.1e-3, 546e-9, 50e-6}
            << sodium + QString::fromUtf8("1. řád: R = 988 ≥ 987,1, rozlišeno\n2. řád: chybí (minimum jednoho otvoru)");
        QTest::newRow("sodium, no order in range") << TLightSource::SodiumLamp << TSetup{2.0, 988.0, 0.01e-3, 546e-9, 1e-6}
            << sodium + QString::fromUtf8("1. až 3. řád mimo rozsah");
        QTest::newRow("He-Ne laser") << TLightSource::HeNeLaser << TSetup{2.0, 988.0, 0.1e-3, 546e-9, 10e-6} << QString();
        QTest::newRow("white light") << TLightSource::Incandescent << TSetup{2.0, 988.0, 0.1e-3, 546e-9, 10e-6} << QString();
        QTest::newRow("the slider's light") << TLightSource::Slider << TSetup{2.0, 988.0, 0.1e-3, 546e-9, 10e-6} << QString();
        // clang-format on
    }
    void resolvingPowerNoteFollowsTheDraw() {
        QFETCH(TLightSource, source);
        QFETCH(TSetup, setup);
        QFETCH(QString, note);
        FormatSettings.DecimalSeparator = ',';
        ToolsFixture f(setup);
        f.document.SetSource(TLightSource::SodiumLamp);
        f.Draw(-30, 30, 200); // a note drawn before, to be replaced
        f.document.SetSource(source);
        f.Draw(-30, 30, 200);
        FormatSettings.DecimalSeparator = '.';
        QCOMPARE(f.chart1.Note().Text(), note);
        QCOMPARE(f.chart2.Note().Text(), note);
    }

    // The ruler's cursors put on the pixel columns of two neighbouring principal maxima, as
    // a drag would, read one fringe, and a delta-x within a pixel of D (tan theta2 - tan theta1)
    // (on a range narrow enough for a pixel to be well below a hundredth of a fringe).
    void rulerSpansOneFringeBetweenNeighbouringMaxima_data() {
        QTest::addColumn<TChartView>("view");
        QTest::addColumn<int>("order");
        // clang-format off
        QTest::newRow("position, orders 1 and 2") << TChartView::Position << 1;
        QTest::newRow("position, orders -3 and -2") << TChartView::Position << -3;
        QTest::newRow("angle, orders 2 and 3") << TChartView::Angle << 2;
        QTest::newRow("angle, orders -1 and 0") << TChartView::Angle << -1;
        // clang-format on
    }
    void rulerSpansOneFringeBetweenNeighbouringMaxima() {
        QFETCH(TChartView, view);
        QFETCH(int, order);
        FormatSettings.DecimalSeparator = ',';
        const TSetup setup{2.0, 5.0, 0.1e-3, 546e-9, 10e-6};
        ToolsFixture f(setup);
        f.SetTools({TTool::Ruler});
        f.Draw(OrderX(setup, order) * 1000 - 1, OrderX(setup, order + 1) * 1000 + 1, 1500);
        TChart &chart = view == TChartView::Position ? f.chart1 : f.chart2;
        chart.resize(601, 379);
        chart.Flush();
        const auto value = [&](long long m) {
            const double x = OrderX(setup, m);
            return view == TChartView::Position ? x * 1000 : std::atan(x / setup.D) * DesignDegreesPerRadian;
        };
        const auto onPixel = [&chart](double v) {
            return chart.xAxis->pixelToCoord(std::round(chart.xAxis->coordToPixel(v)));
        };
        chart.Cursors().SetRulerPositions({onPixel(value(order)), onPixel(value(order + 1))});
        const QString text = QString::fromStdString(RulerText(
            f.document, view, chart.Cursors().Ruler()->a, chart.Cursors().Ruler()->b));
        FormatSettings.DecimalSeparator = '.';
        QVERIFY2(text.contains(QString::fromUtf8("proužků: 1,00")), qPrintable(text));
        const QString dx = text.section('\n', 0, 0).section(' ', 2, 2).replace(',', '.');
        const double exact = (OrderX(setup, order + 1) - OrderX(setup, order)) * 1000;
        const double pixelMm = (view == TChartView::Position ? 1.0 : 0.0) *
                                   std::abs(chart.xAxis->pixelToCoord(1) - chart.xAxis->pixelToCoord(0)) +
                               (view == TChartView::Angle ? 1.0 : 0.0) * 1000 * setup.D *
                                   std::abs(chart.xAxis->pixelToCoord(1) - chart.xAxis->pixelToCoord(0)) /
                                   DesignDegreesPerRadian / std::pow(std::cos(std::atan(OrderX(setup, order) / setup.D)), 2);
        QVERIFY2(std::abs(dx.toDouble() - exact) <= pixelMm, qPrintable(text));
    }

    // The cursor's label: position and angle, the live curve's intensity as drawn (and the
    // held one's), the order; outside the computed range no intensity.
    void cursorReadoutReadsTheCurves() {
        FormatSettings.DecimalSeparator = ',';
        const TSetup setup{2.0, 5.0, 0.1e-3, 546e-9, 10e-6};
        ToolsFixture f(setup);
        f.SetTools({TTool::CursorReadout});
        f.Draw(-30, 30, 1500);
        const double firstMm = OrderX(setup, 1) * 1000;
        const QString live = QString::fromStdString(CursorReadoutText(f.document, TChartView::Position, firstMm));
        f.hold = true;
        f.Draw(-20, 20, 1000);
        const QString both = QString::fromStdString(CursorReadoutText(f.document, TChartView::Position, firstMm));
        const QString outside = QString::fromStdString(CursorReadoutText(f.document, TChartView::Position, 25.0));
        const double degrees = std::atan(OrderX(setup, 1) / setup.D) * DesignDegreesPerRadian;
        const QString angle = QString::fromStdString(CursorReadoutText(f.document, TChartView::Angle, degrees));
        FormatSettings.DecimalSeparator = '.';
        const QStringList lines = live.split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QString::fromUtf8("x = %1 mm, θ = %2°")
                               .arg(QString::number(firstMm, 'f', 4).replace('.', ','),
                                    QString::number(degrees, 'f', 4).replace('.', ',')));
        // At the first order the single aperture's (sin(beta)/beta)^2, beta = pi p sin(theta) /
        // lambda, and the 1/r^2 fall-off against the centre's.
        const double beta = M_PI * setup.p * std::sin(std::atan(OrderX(setup, 1) / setup.D)) / setup.lambda;
        const double expected = std::pow(std::sin(beta) / beta, 2) * std::pow(setup.D, 2) /
                                (std::pow(setup.D, 2) + std::pow(OrderX(setup, 1), 2));
        const double I = lines[1].mid(4).replace(',', '.').toDouble();
        QVERIFY2(std::abs(I - expected) < 0.005, qPrintable(lines[1])); // between two points
        QCOMPARE(lines[2], QStringLiteral("m = 1,00"));
        QVERIFY2(both.section('\n', 1, 1).contains(QString::fromUtf8("(fixovaná: ")), qPrintable(both));
        QVERIFY2(outside.contains(QString::fromUtf8("I = mimo vypočtený rozsah (fixovaná: 0,")), qPrintable(outside));
        QCOMPARE(angle.section('\n', 2, 2), QStringLiteral("m = 1,00"));
    }

    // The curves' parameters: in the legend, one line per curve in its series' colour (the
    // held one marked), in the copied text's first rows as text cells, in the picture's
    // caption; a source named in place of the wavelength.
    void parametersNameTheCurves() {
        FormatSettings.DecimalSeparator = ',';
        ToolsFixture f(TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6});
        f.SetTools({TTool::Legend});
        f.Draw(-30, 30, 200);
        f.hold = true;
        f.setup.M = 5;
        f.setup.p = 20e-6;
        f.document.SetSource(TLightSource::SodiumLamp);
        f.Draw(-30, 30, 200);
        const QString held = QString::fromUtf8("λ = 546 nm, M = 2, d = 0,1 mm, p = 10 µm, D = 2 m");
        const QString live = QString::fromUtf8("Sodíková výbojka (589,0 a 589,6 nm), M = 5, d = 0,1 mm, p = 20 µm, D = 2 m");
        const QStringList copied = QString::fromStdString(PlottedDataText(f.document)).split('\n');
        const QString caption = QString::fromStdString(CurvesCaption(f.document));
        f.SetTools({});
        f.views.ShowTools(f.document);
        FormatSettings.DecimalSeparator = '.';
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            QCOMPARE(chart->Legend().Entries(), (std::vector<TChartLegendEntry>{}));
        }
        f.SetTools({TTool::Legend});
        FormatSettings.DecimalSeparator = ',';
        f.views.ShowTools(f.document);
        FormatSettings.DecimalSeparator = '.';
        for (TChart *chart : {&f.chart1, &f.chart2}) {
            const std::vector<TChartLegendEntry> &entries = chart->Legend().Entries();
            QCOMPARE(entries.size(), std::size_t(2));
            QCOMPARE(entries[0].text, live);
            QCOMPARE(entries[0].colour, chart->Series(1).SeriesColor());
            QCOMPARE(entries[1].text, held + QString::fromUtf8(" (fixováno)"));
            QCOMPARE(entries[1].colour, chart->Series(0).SeriesColor());
        }
        QCOMPARE(copied[0], QString::fromUtf8("aktuální křivka\t") + QString(live).replace(", ", "\t"));
        QCOMPARE(copied[1], QString::fromUtf8("fixovaná křivka\t") + QString(held).replace(", ", "\t"));
        QVERIFY(copied[2].startsWith(QString::fromUtf8("poloha [mm]")));
        QCOMPARE(caption, QString::fromUtf8("aktuální: ") + live + QString::fromUtf8("\nfixováno: ") + held);
    }

    // Rows and columns of the copied text: a header and one row per plotted point, three
    // columns, six with a held curve (the active one first).
    void copiedTextHoldsThePlottedPoints_data() {
        QTest::addColumn<bool>("hold");
        QTest::addColumn<int>("columns");
        // clang-format off
        QTest::newRow("one curve") << false << 3;
        QTest::newRow("with a held curve") << true << 6;
        // clang-format on
    }
    void copiedTextHoldsThePlottedPoints() {
        QFETCH(bool, hold);
        QFETCH(int, columns);
        ToolsFixture f(TSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6});
        f.SetTools({TTool::Envelope}); // an overlay does not reach the text
        f.Draw(-30, 30, 200);
        f.hold = hold;
        f.Draw(-10, 10, 100);
        const QStringList rows = DataRows(PlottedDataText(f.document));
        QCOMPARE(rows.size(), 1 + (hold ? 200 : 100));
        const QStringList first = rows[1].split('\t');
        QCOMPARE(first.size(), columns);
        QCOMPARE(first[0].toDouble(), f.chart1.Series(hold ? 1 : 0).XValue(0));
        QCOMPARE(first[1].toDouble(), f.chart2.Series(hold ? 1 : 0).XValue(0));
        QCOMPARE(first[2].toDouble(), f.chart1.Series(hold ? 1 : 0).YValue(0));
        if (hold) {
            QCOMPARE(first[3].toDouble(), f.chart1.Series(0).XValue(0));
            QCOMPARE(rows.last().split('\t').value(0), QString());
        }
    }
};

REGISTER_TEST(CurveViewsTest);
#include "CurveViewsTest.moc"
