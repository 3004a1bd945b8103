// The drawing path: plotting into both charts, whole slider steps through the real main
// window (slider change, draw request, plot, and the paint the event loop then delivers to the
// visible chart; with the screen window open, its picture and paint as well), and the floors:
// bare QCustomPlot drawing the same points with the same pen and size, rendered into an image
// or replotted and painted as a shown widget.
#include "Chart.h"
#include "Colors.h"
#include "CurveDocument.h"
#include "Intensity.h"
#include "PlotCurve.h"
#include "ScreenPlot.h"
#include "stinitko1.h"
#include "zakladni1.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <qcustomplot.h>
#include <sys/resource.h>
#include <vector>

namespace {

const TSetup StartupSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};

void FillTable(TIntensityTable &table, double N) {
    ComputeIntensity(StartupSetup, TScreenRange{-0.03, 0.03, N, 0.06 / N}, table);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// Shows a top-level widget on the given screen and waits until it is exposed: only an exposed
// window is painted.
void ShowExposed(QWidget &window, QScreen *screen = nullptr) {
    if (screen) {
        window.setScreen(screen);
        window.move(screen->geometry().topLeft());
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fputs("the benchmark window was not exposed\n", stderr);
        std::exit(1);
    }
    QCoreApplication::processEvents();
}

QScreen *ScreenWithRatio(double ratio) {
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    std::fprintf(stderr, "no screen with a device pixel ratio of %g\n", ratio);
    std::exit(1);
}

// How a window benchmark's window is set up before its first draw.
struct TWindowOptions {
    bool hold = false;          // "Fixuj" on and a second draw beside the first
    QScreen *screen = nullptr;  // the main window's screen, the primary one if none
    bool allTools = false;      // every check item of "Nástroje" on
    std::vector<TTool> tools{}; // these check items on
    TLightSource source = TLightSource::Slider;
    bool screenWindow = false;  // "Pohled na stínítko" open
    std::optional<int> apertures = std::nullopt; // M, the start-up value if none
};

// The main window at its design size, shown and drawn once, with N steps in the range.
struct WindowFixture {
    Tzakladni window;
    PaintCounter paints;
    PaintCounter screenPaints; // the screen window's picture, when it is open
    int wholeReplots = 0; // replots of axes, grid and labels as well as the curves

    // The slider a step moves: the wavelength's, or with a source (whose lines do not follow
    // that slider) the spacing's.
    TSliderRow stepped = TSliderRow::Wavelength;

    explicit WindowFixture(int N, const TWindowOptions &options = {}) {
        window.Edit3->setText(QString::number(N));
        window.SourceItem(options.source)->trigger();
        if (options.source != TLightSource::Slider)
            stepped = TSliderRow::Spacing;
        if (options.apertures)
            window.ScrollBar(TSliderRow::ApertureCount)->setValue(*options.apertures);
        // The near field stays off unless asked for: it computes on threads of its own after
        // the step and would load the processor the step is timed on (BM_NearField measures it).
        for (QAction *tool : window.ToolItems)
            tool->setChecked(options.allTools && tool != window.ToolItem(TTool::NearField));
        for (const TTool tool : options.tools)
            window.ToolItem(tool)->setChecked(true);
        ShowExposed(window, options.screen);
        if (options.screenWindow)
            OpenScreenWindow();
        window.Button1->click();
        if (options.hold) {
            window.CheckBox1->setChecked(true);
            window.Button1->click();
        }
        QCoreApplication::processEvents();
        window.Chart1->installEventFilter(&paints);
        if (Tstinitko *opened = window.ScreenWindow())
            opened->Plot->installEventFilter(&screenPaints);
        QObject::connect(window.Chart1, &QCustomPlot::afterReplot, [this] { ++wholeReplots; });
    }
    // "Pohled na stínítko" at 600 x 300 pixels on the main window's screen.
    void OpenScreenWindow() {
        window.NastrojeStinitko->trigger();
        Tstinitko &screenWindow = *window.ScreenWindow();
        screenWindow.resize(600, 300);
        ShowExposed(screenWindow);
    }
    // One slider step, back and forth between the start-up position and the next (the
    // wavelength 546 and 547 nm, the spacing 0,1 and 0,101 mm), and the event loop's turn that
    // paints it. Kept out of line, so that a profiler can count a step's own work.
    [[gnu::noinline]] void Step(int i) {
        StepTo(SliderRowFacts(stepped).range.start + 1 - (i & 1));
    }
    void StepTo(int position) {
        window.ScrollBar(stepped)->setValue(position);
        QCoreApplication::processEvents();
    }
    void Report(benchmark::State &state, int stepsPerIteration = 1) {
        state.counters["paints_per_step"] = benchmark::Counter(
            double(paints.count) / stepsPerIteration, benchmark::Counter::kAvgIterations);
        state.counters["device_pixel_ratio"] = window.Chart1->devicePixelRatioF();
        state.counters["whole_replots_per_step"] = benchmark::Counter(
            double(wholeReplots) / stepsPerIteration, benchmark::Counter::kAvgIterations);
        if (Tstinitko *screenWindow = window.ScreenWindow()) {
            state.counters["screen_paints_per_step"] = benchmark::Counter(
                double(screenPaints.count) / stepsPerIteration, benchmark::Counter::kAvgIterations);
            const QRectF picture = screenWindow->Plot->PanelImageRect(0);
            const double ratio = screenWindow->devicePixelRatioF();
            state.counters["picture_pixels"] = std::round(picture.width() * ratio) *
                                               std::round(picture.height() * ratio);
        }
    }
};

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void SliderSteps(benchmark::State &state, const TWindowOptions &options = {}) {
    WindowFixture fixture(static_cast<int>(state.range(0)), options);
    int i = 0;
    for (auto _ : state)
        fixture.Step(i++);
    fixture.Report(state);
}

} // namespace

static void BM_PlotCurve(benchmark::State &state) {
    TCurveDocument document;
    TDrawRequest request;
    const double N = static_cast<double>(state.range(0));
    request.setup = StartupSetup;
    request.range = TScreenRange{-0.03, 0.03, N, 0.06 / N};
    request.wavelengthNm = 546;
    document.Draw(request, false);
    TChart chart1, chart2;
    for (TChart *chart : {&chart1, &chart2}) {
        AddCurveSeries(*chart);
        chart->resize(601, 379);
    }
    QImage image(601, 379, QImage::Format_ARGB32_Premultiplied);
    TSliderSeriesColours sliderColours;
    for (auto _ : state) {
        PlotCurve(document, TPlotTargets{chart1, chart2}, sliderColours);
        chart1.render(&image);
    }
}
BENCHMARK(BM_PlotCurve)->Arg(9999)->Unit(benchmark::kMillisecond);

static void BM_SliderStep(benchmark::State &state) {
    SliderSteps(state);
}
BENCHMARK(BM_SliderStep)->Arg(1500)->Arg(9999)->Unit(benchmark::kMillisecond);

// The step with white light: every line of the incandescent source computed and the sum
// painted; the spacing slider moves, the wavelength's being off for a source.
static void BM_SliderStepWhite(benchmark::State &state) {
    SliderSteps(state, {.source = TLightSource::Incandescent});
}
BENCHMARK(BM_SliderStepWhite)->Arg(9999)->Unit(benchmark::kMillisecond);

// The white-light step with every check item on but the near field: the fringe strip's true
// colour as well.
static void BM_SliderStepWhiteAllTools(benchmark::State &state) {
    SliderSteps(state, {.allTools = true, .source = TLightSource::Incandescent});
}
BENCHMARK(BM_SliderStepWhiteAllTools)->Arg(9999)->Unit(benchmark::kMillisecond);

// The step with the screen window open at 600 x 300 pixels: the chart's draw and paint, then
// the picture (its pattern computed on the workers, exposed) and its paint.
static void BM_SliderStepScreen(benchmark::State &state) {
    SliderSteps(state, {.screenWindow = true});
}
BENCHMARK(BM_SliderStepScreen)->Arg(9999)->Unit(benchmark::kMillisecond);

// The same with white light: the picture in true colour, from every line of the source.
static void BM_SliderStepScreenWhite(benchmark::State &state) {
    SliderSteps(state, {.source = TLightSource::Incandescent, .screenWindow = true});
}
BENCHMARK(BM_SliderStepScreenWhite)->Arg(9999)->Unit(benchmark::kMillisecond);

// The step at M = 1000, the table's points alone: what "Přesná maxima" adds to it.
static void BM_SliderStepGrating(benchmark::State &state) {
    SliderSteps(state, {.apertures = 1000});
}
BENCHMARK(BM_SliderStepGrating)->Arg(9999)->Unit(benchmark::kMillisecond);

// The step at M = 1000 with "Přesná maxima" on: every pixel column's extremes of the exact
// curve found anew, the principal maxima the table's points step over drawn at their height.
static void BM_SliderStepExact(benchmark::State &state) {
    SliderSteps(state, {.tools = {TTool::ExactPeaks}, .apertures = 1000});
}
BENCHMARK(BM_SliderStepExact)->Arg(9999)->Unit(benchmark::kMillisecond);

// The start-up step with "Údaje o obrazci" on: the facts' box written anew.
static void BM_SliderStepFacts(benchmark::State &state) {
    SliderSteps(state, {.tools = {TTool::PatternFacts}});
}
BENCHMARK(BM_SliderStepFacts)->Arg(9999)->Unit(benchmark::kMillisecond);

static void BM_SliderStepHeld(benchmark::State &state) {
    SliderSteps(state, {.hold = true});
}
BENCHMARK(BM_SliderStepHeld)->Arg(9999)->Unit(benchmark::kMillisecond);

// The same step with every check item of the "Nástroje" menu on but the near field.
static void BM_SliderStepAllTools(benchmark::State &state) {
    SliderSteps(state, {.allTools = true});
}
BENCHMARK(BM_SliderStepAllTools)->Arg(9999)->Unit(benchmark::kMillisecond);

// The same step with the window on a screen at a device pixel ratio of 2.
static void BM_SliderStepScaled2(benchmark::State &state) {
    SliderSteps(state, {.screen = ScreenWithRatio(2)});
}
BENCHMARK(BM_SliderStepScaled2)->Arg(9999)->Unit(benchmark::kMillisecond);

static void BM_SliderDrag100(benchmark::State &state) {
    WindowFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int step = 0; step < 100; ++step)
            fixture.StepTo(500 + (step < 50 ? step : 100 - step));
    }
    fixture.Report(state, 100);
}
BENCHMARK(BM_SliderDrag100)->Arg(9999)->Unit(benchmark::kMillisecond);

// Peak memory after 10 and after 1000 slider steps: a draw must not grow the program.
static void BM_PeakMemory(benchmark::State &state) {
    for (auto _ : state) {
        WindowFixture fixture(static_cast<int>(state.range(0)));
        for (int i = 0; i < 10; ++i)
            fixture.Step(i);
        const long after10 = PeakMemoryKiB();
        for (int i = 10; i < 1000; ++i)
            fixture.Step(i);
        state.counters["peak_KiB_after_10"] = static_cast<double>(after10);
        state.counters["peak_KiB_after_1000"] = static_cast<double>(PeakMemoryKiB());
        fixture.Report(state, 1000);
    }
}
BENCHMARK(BM_PeakMemory)->Arg(9999)->Iterations(1)->Unit(benchmark::kMillisecond);

namespace {

// The floors' plot: QCustomPlot alone with the fringe curve of N steps, drawn with the pen
// and drawing settings of our charts (2 px, not antialiased, fast polylines, its own adaptive
// sampling) or with its defaults (antialiased).
struct FloorPlot {
    QCustomPlot plot;
    QVector<double> x, y;

    FloorPlot(int N, bool chartSettings) {
        static TIntensityTable table;
        FillTable(table, N);
        for (std::size_t i = 1; i < table.count; ++i) {
            x.push_back(table.x[i] * 1000);
            y.push_back(table.I[i]);
        }
        plot.resize(601, 379);
        if (chartSettings) {
            plot.setNotAntialiasedElements(QCP::aeAll);
            plot.setPlottingHint(QCP::phFastPolylines, true);
        }
        plot.addGraph();
        plot.graph(0)->setPen(QPen(QColor(0, 255, 0), DefaultSeriesPenWidth));
    }
    void SetData() {
        plot.graph(0)->setData(x, y, true);
        plot.rescaleAxes();
    }
};

void RenderFloor(benchmark::State &state, bool chartSettings) {
    FloorPlot floor(static_cast<int>(state.range(0)), chartSettings);
    QImage image(601, 379, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        floor.SetData();
        floor.plot.replot(QCustomPlot::rpQueuedRefresh);
        floor.plot.render(&image);
    }
}

} // namespace

static void BM_RenderFloor(benchmark::State &state) {
    RenderFloor(state, true);
}
BENCHMARK(BM_RenderFloor)->Arg(9999)->Unit(benchmark::kMillisecond);

// The same with QCustomPlot's default drawing settings (antialiased lines).
static void BM_RenderFloorDefaults(benchmark::State &state) {
    RenderFloor(state, false);
}
BENCHMARK(BM_RenderFloorDefaults)->Arg(9999)->Unit(benchmark::kMillisecond);

// The floor of a step: the bare plot shown as a top-level widget, new data, a whole replot
// and the paint it asks for, delivered at once.
static void BM_PaintFloor(benchmark::State &state) {
    FloorPlot floor(static_cast<int>(state.range(0)), true);
    ShowExposed(floor.plot);
    PaintCounter paints;
    floor.plot.installEventFilter(&paints);
    for (auto _ : state) {
        floor.SetData();
        floor.plot.replot(QCustomPlot::rpImmediateRefresh);
    }
    state.counters["paints_per_step"] =
        benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintFloor)->Arg(1500)->Arg(9999)->Unit(benchmark::kMillisecond);
