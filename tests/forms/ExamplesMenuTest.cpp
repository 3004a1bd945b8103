#include "Chart.h"
#include "ChartSeries.h"
#include "ExampleList.h"
#include "MainWindowFixture.h"
#include "TestRegistry.h"
#include "zakladni1.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <cmath>

namespace {

// Screen position (mm) of a principal maximum or minimum where d sin(theta) = m lambda,
// written out: x = D tan(asin(m lambda / d)).
double AtSine(double D, double sine) {
    return D * std::tan(std::asin(sine)) * 1000;
}

// The plotted curve's local maxima above a hundredth, in mm.
QList<double> Maxima(const TLineSeries &s) {
    QList<double> maxima;
    for (int i = 1; i + 1 < s.Count(); ++i)
        if (s.YValue(i) > 0.01 && s.YValue(i) >= s.YValue(i - 1) && s.YValue(i) > s.YValue(i + 1))
            maxima << s.XValue(i);
    return maxima;
}

double IntensityAt(const TLineSeries &s, double x) {
    for (int i = 1; i < s.Count(); ++i)
        if (s.XValue(i - 1) <= x && x <= s.XValue(i))
            return s.YValue(i - 1) + (x - s.XValue(i - 1)) / (s.XValue(i) - s.XValue(i - 1)) *
                                         (s.YValue(i) - s.YValue(i - 1));
    return std::nan("");
}

} // namespace

class ExamplesMenuTest : public QObject {
    Q_OBJECT
    MainWindowFixture fixture;
    Tzakladni &Window() { return *fixture.window; }

private slots:
    void init() { QVERIFY(fixture.Start()); }
    void cleanup() { fixture.Stop(); }

    // "Příklady" in "Nástroje", each item explained by its status tip.
    void submenuListsTheExamples() {
        QMenu *menu = Window().findChild<QMenu *>("Priklady");
        QVERIFY(menu);
        QVERIFY(Window().findChild<QMenu *>("Nastroje")->actions().contains(menu->menuAction()));
        QCOMPARE(menu->actions().size(), int(ExampleCount));
        QVERIFY(menu->actions().size() >= 6);
        for (QAction *item : menu->actions())
            QVERIFY(!item->statusTip().isEmpty());
    }

    // Each example sets the sliders, the fields and the light, and draws at once a curve that
    // shows what its explanation says: its maxima and zeros where the formulas put them.
    void exampleDrawsWhatItSays_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<double>>("maxima"); // mm, each near a local maximum
        QTest::addColumn<QList<double>>("zeros");  // mm, intensity below 1 %
        QTest::addColumn<double>("tolerance");      // mm: a maximum of the sum may lie off the line's
        const double l = 546e-9;
        // clang-format off
        QTest::newRow("one aperture") << 0 << QList<double>{0.0}
            << QList<double>{AtSine(2, l / 50e-6), AtSine(2, -l / 50e-6), AtSine(2, 2 * l / 50e-6)} << 0.1;
        QTest::newRow("Young") << 1 << QList<double>{0.0, AtSine(2, l / 0.25e-3), AtSine(2, -l / 0.25e-3)}
            << QList<double>{AtSine(2, 0.5 * l / 0.25e-3)} << 0.1;
        QTest::newRow("grating of five") << 2 << QList<double>{0.0, AtSine(2, l / 0.1e-3)}
            << QList<double>{AtSine(2, l / (5 * 0.1e-3)), AtSine(2, 2 * l / (5 * 0.1e-3))} << 0.1;
        QTest::newRow("missing orders") << 3 << QList<double>{AtSine(2, 2 * l / 0.1e-3)}
            << QList<double>{AtSine(2, 4 * l / 0.1e-3), AtSine(2, -4 * l / 0.1e-3)} << 0.15;
        QTest::newRow("fine grating") << 4
            << QList<double>{AtSine(1, l / 2e-6), AtSine(1, 2 * l / 2e-6), AtSine(1, -3 * l / 2e-6)}
            << QList<double>{} << 1.0;
        QTest::newRow("sodium doublet") << 5 << QList<double>{AtSine(2, 588.995e-9 / 0.1e-3), AtSine(2, 589.592e-9 / 0.1e-3)}
            << QList<double>{} << 0.001;
        QTest::newRow("white light") << 6 << QList<double>{0.0} << QList<double>{} << 0.1;
        // clang-format on
    }
    void exampleDrawsWhatItSays() {
        QFETCH(int, index);
        QFETCH(QList<double>, maxima);
        QFETCH(QList<double>, zeros);
        QFETCH(double, tolerance);
        const TExample &example = ExampleList()[static_cast<std::size_t>(index)];
        Window().ExampleItems[static_cast<std::size_t>(index)]->trigger();
        for (const TSliderRowFacts &row : SliderRows())
            QCOMPARE(Window().ScrollBar(row.row)->value(), example.sliders.*row.position);
        QCOMPARE(Window().Edit1->text().replace(',', '.').toDouble(), example.fromMm);
        QCOMPARE(Window().Edit2->text().replace(',', '.').toDouble(), example.toMm);
        QCOMPARE(Window().Edit3->text().toInt(), example.steps);
        QVERIFY(Window().SourceItem(example.source)->isChecked());
        const TLineSeries &curve = Window().Chart1->Series(0);
        QCOMPARE(curve.Count(), example.steps);
        const QList<double> found = Maxima(curve);
        for (double x : maxima)
            QVERIFY2(std::any_of(found.begin(), found.end(),
                                 [&](double m) { return std::abs(m - x) <= tolerance; }),
                     qPrintable(QString::number(x)));
        for (double x : zeros)
            QVERIFY2(IntensityAt(curve, x) < 0.01, qPrintable(QString::number(x)));
    }
};

REGISTER_TEST(ExamplesMenuTest);
#include "ExamplesMenuTest.moc"
