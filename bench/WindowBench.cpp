// The drawing path: plotting into both charts, whole slider steps through the real main
// window (slider change, draw request, plot, repaint of the visible chart), and the floor:
// bare QCustomPlot filling and rendering the same points with the same pen and size.
#include "Intensity.h"
#include "PlotCurve.h"
#include "zakladni1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>
#include <sys/resource.h>

namespace {

const TSetup StartupSetup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};

void FillTable(TIntensityTable &table, double N) {
    ComputeIntensity(StartupSetup, TScreenRange{-0.03, 0.03, N, 0.06 / N}, table);
}

// The main window at its design size, drawn once, with N steps in the range.
struct WindowFixture {
    Tzakladni window;
    explicit WindowFixture(int N, bool hold = false) {
        window.Edit3->setText(QString::number(N));
        window.show();
        window.Button1->click();
        if (hold) {
            window.CheckBox1->setChecked(true);
            window.Button1->click();
        }
        window.Chart1->repaint();
    }
    // One slider step of the wavelength, back and forth between two positions.
    void Step(int i) {
        window.ScrollBar(4)->setValue(546 + (i & 1));
        window.Chart1->repaint();
    }
};

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

static void BM_PlotCurve(benchmark::State &state) {
    static TIntensityTable table;
    FillTable(table, static_cast<double>(state.range(0)));
    TChart chart1, chart2;
    for (TChart *chart : {&chart1, &chart2}) {
        chart->AddSeries("reálná", clRed);
        chart->AddSeries("imaginární", clBlue);
        chart->resize(601, 379);
    }
    QCheckBox fixuj, jenCerne;
    QImage image(601, 379, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        PlotCurve(table, StartupSetup, 546, TPlotTargets{chart1, chart2, fixuj, jenCerne});
        chart1.render(&image);
    }
}
BENCHMARK(BM_PlotCurve)->Arg(9999)->Unit(benchmark::kMillisecond);

static void BM_SliderStep(benchmark::State &state) {
    WindowFixture fixture(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state)
        fixture.Step(i++);
}
BENCHMARK(BM_SliderStep)->Arg(1500)->Arg(9999)->Unit(benchmark::kMillisecond);

static void BM_SliderStepHeld(benchmark::State &state) {
    WindowFixture fixture(static_cast<int>(state.range(0)), true);
    int i = 0;
    for (auto _ : state)
        fixture.Step(i++);
}
BENCHMARK(BM_SliderStepHeld)->Arg(9999)->Unit(benchmark::kMillisecond);

static void BM_SliderDrag100(benchmark::State &state) {
    WindowFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int step = 0; step < 100; ++step) {
            fixture.window.ScrollBar(4)->setValue(500 + (step < 50 ? step : 100 - step));
            fixture.window.Chart1->repaint();
        }
    }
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
    }
}
BENCHMARK(BM_PeakMemory)->Arg(9999)->Iterations(1)->Unit(benchmark::kMillisecond);

// The floor: QCustomPlot alone, drawing all points with the pen and drawing settings of our
// charts (2 px, not antialiased, fast polylines, its own adaptive sampling).
static void RenderFloor(benchmark::State &state, bool chartSettings) {
    static TIntensityTable table;
    FillTable(table, static_cast<double>(state.range(0)));
    QVector<double> x, y;
    for (std::size_t i = 1; i < table.count; ++i) {
        x.push_back(table.x[i] * 1000);
        y.push_back(table.I[i]);
    }
    QCustomPlot plot;
    plot.resize(601, 379);
    if (chartSettings) {
        plot.setNotAntialiasedElements(QCP::aeAll);
        plot.setPlottingHint(QCP::phFastPolylines, true);
    }
    plot.addGraph();
    plot.graph(0)->setPen(QPen(QColor(0, 255, 0), 2));
    plot.show();
    for (auto _ : state) {
        plot.graph(0)->setData(x, y, true);
        plot.rescaleAxes();
        plot.replot();
        plot.repaint();
    }
}

static void BM_RenderFloor(benchmark::State &state) {
    RenderFloor(state, true);
}
BENCHMARK(BM_RenderFloor)->Arg(9999)->Unit(benchmark::kMillisecond);

// The same with QCustomPlot's default drawing settings (antialiased lines).
static void BM_RenderFloorDefaults(benchmark::State &state) {
    RenderFloor(state, false);
}
BENCHMARK(BM_RenderFloorDefaults)->Arg(9999)->Unit(benchmark::kMillisecond);
