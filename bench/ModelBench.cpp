// The intensity computation alone, with the start-up parameters: through the fastest kernel
// the processor has, on the calling thread (whole, and after a wavelength step with the
// screen's part kept) and on the default worker threads beside it, and
// through each kernel by name on the calling thread (the scalar one is the floor the vector
// kernels are measured against); white light's sum of 165 wavelengths; the screen's
// two-dimensional pattern; the near field of two and of a hundred apertures.
#include "Intensity.h"
#include "IntensityFactors.h"
#include "IntensityKernel.h"
#include "MixedLightIntensity.h"
#include "NearFieldIntensity.h"
#include "PointWorkers.h"
#include "ScreenField.h"

#include <benchmark/benchmark.h>

// The whole formula, the screen's part included, at every iteration; with lightSteps the
// wavelength moves by a slider's step at each one and the screen's part is kept, as on a step
// of the λ slider.
static void ComputeRepeatedly(benchmark::State &state, TPointWorkers *workers,
                              TFormulaKernel kernel = FastestFormulaKernel(),
                              bool lightSteps = false) {
    if (!CanUseFormulaKernel(kernel)) {
        state.SkipWithError("the processor cannot run this kernel");
        return;
    }
    const double N = static_cast<double>(state.range(0));
    TSetup setup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
    const TScreenRange range{-0.03, 0.03, N, 0.06 / N};
    static TIntensityTable table;
    TKeptScreenPoints screen;
    int step = 0;
    for (auto _ : state) {
        if (lightSteps)
            setup.lambda = (546 + step++ % 2) * 1e-9;
        else
            screen.Forget();
        ComputeIntensity(setup, range, table, screen, workers, kernel);
        benchmark::DoNotOptimize(table.I[table.count / 2]);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_point"] = benchmark::Counter(
        static_cast<double>(table.count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

static void BM_ComputeIntensity(benchmark::State &state) {
    ComputeRepeatedly(state, nullptr);
}
BENCHMARK(BM_ComputeIntensity)->Arg(1500)->Arg(3000)->Arg(9999)->Unit(benchmark::kMicrosecond);

// A step of the λ slider: the screen's part kept from the step before.
static void BM_ComputeIntensityLightStep(benchmark::State &state) {
    ComputeRepeatedly(state, nullptr, FastestFormulaKernel(), true);
}
BENCHMARK(BM_ComputeIntensityLightStep)->Arg(9999)->Unit(benchmark::kMicrosecond);

// Timed by the wall clock, the CPU time the whole process's: the workers' time is not the
// calling thread's. What the program does with its workers beside it.
static void BM_ComputeIntensityWorkers(benchmark::State &state) {
    TPointWorkers workers;
    ComputeRepeatedly(state, &workers);
    state.counters["workers"] = static_cast<double>(workers.WorkerCount());
}
BENCHMARK(BM_ComputeIntensityWorkers)
    ->Arg(1500)
    ->Arg(9999)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// What the workers would gain the fastest kernel: its table cut into blocks of at least
// TPointWorkers::MinimumBlockPoints as the scalar kernel's is, on the default workers (one
// fewer than the processor's threads, at most three) or, as on a two-core machine, on one.
// Wall clock and the whole process's CPU time, as above.
static void FastestKernelOnWorkers(benchmark::State &state, std::size_t workerCount) {
    const double N = static_cast<double>(state.range(0));
    const TSetup setup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
    const TScreenRange range{-0.03, 0.03, N, 0.06 / N};
    const TWaveFactors factors = WaveFactors(setup);
    const TFormulaKernel kernel = FastestFormulaKernel();
    TPointWorkers workers(workerCount);
    static TIntensityTable table;
    static TScreenPoints points;
    for (auto _ : state) {
        table.count = points.count = PointCount(range.N);
        workers.ForBlocks(table.count, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                points.x[i] = table.x[i] = ScreenPosition(range, i);
            ComputeScreenPoints(kernel, setup.D,
                                {&points.x[begin], &table.theta[begin], &points.sinTheta[begin],
                                 &points.r[begin], end - begin});
            ComputeRawIntensities(kernel, setup, factors,
                                  {&points.x[begin], &points.sinTheta[begin], &points.r[begin],
                                   &table.I[begin], end - begin});
        });
        NormaliseToLargest(table);
        benchmark::DoNotOptimize(table.I[table.count / 2]);
        benchmark::ClobberMemory();
    }
    state.counters["workers"] = static_cast<double>(workers.WorkerCount());
}

static void BM_ComputeIntensityFastestOnWorkers(benchmark::State &state) {
    FastestKernelOnWorkers(state, TPointWorkers::DefaultWorkerCount());
}
BENCHMARK(BM_ComputeIntensityFastestOnWorkers)
    ->Arg(3000)
    ->Arg(9999)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

static void BM_ComputeIntensityFastestOnOneWorker(benchmark::State &state) {
    FastestKernelOnWorkers(state, 1);
}
BENCHMARK(BM_ComputeIntensityFastestOnOneWorker)
    ->Arg(3000)
    ->Arg(9999)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

static void BM_ComputeIntensityScalar(benchmark::State &state) {
    ComputeRepeatedly(state, nullptr, TFormulaKernel::Scalar);
}
BENCHMARK(BM_ComputeIntensityScalar)->Arg(9999)->Unit(benchmark::kMicrosecond);

static void BM_ComputeIntensityFourWide(benchmark::State &state) {
    ComputeRepeatedly(state, nullptr, TFormulaKernel::FourWide);
}
BENCHMARK(BM_ComputeIntensityFourWide)->Arg(9999)->Unit(benchmark::kMicrosecond);

static void BM_ComputeIntensityEightWide(benchmark::State &state) {
    ComputeRepeatedly(state, nullptr, TFormulaKernel::EightWide);
}
BENCHMARK(BM_ComputeIntensityEightWide)->Arg(9999)->Unit(benchmark::kMicrosecond);

// White light (165 lines, 380 to 780 nm evenly in wavenumber, through the even-wavenumber
// kernel) at the start-up setup on the calling thread, at the widest vector width the
// processor has and at two, and on the default worker threads beside it; and through a
// grating of the M slider's 1000 apertures, whose array factor takes a division per line and
// point. ns_per_line_point beside what a single wavelength's point costs in
// BM_ComputeIntensity/9999 of the same run.
static void MixedLightRepeatedly(benchmark::State &state, double M, TVectorWidth width,
                                 TPointWorkers *workers) {
    const double N = static_cast<double>(state.range(0));
    const TSetup setup{2.0, M, 0.1e-3, 546e-9, 10e-6};
    const TScreenRange range{-0.03, 0.03, N, 0.06 / N};
    const std::vector<TSpectralLine> lines = SourceLines(TLightSource::Incandescent, 546.0);
    static TIntensityTable table;
    for (auto _ : state) {
        ComputeMixedLightIntensity(setup, lines, range, table, workers, width);
        benchmark::DoNotOptimize(table.I[table.count / 2]);
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["ns_per_line_point"] = benchmark::Counter(
        static_cast<double>(lines.size()) * static_cast<double>(table.count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

static void BM_ComputeMixedLight(benchmark::State &state) {
    MixedLightRepeatedly(state, 2.0, WidestVectorWidth(), nullptr);
}
BENCHMARK(BM_ComputeMixedLight)->Arg(9999)->Unit(benchmark::kMillisecond);

static void BM_ComputeMixedLightTwoWide(benchmark::State &state) {
    MixedLightRepeatedly(state, 2.0, TVectorWidth::Two, nullptr);
}
BENCHMARK(BM_ComputeMixedLightTwoWide)->Arg(9999)->Unit(benchmark::kMillisecond);

// Timed by the wall clock: the workers' time is not the calling thread's.
static void BM_ComputeMixedLightWorkers(benchmark::State &state) {
    TPointWorkers workers;
    MixedLightRepeatedly(state, 2.0, WidestVectorWidth(), &workers);
    state.counters["workers"] = static_cast<double>(workers.WorkerCount());
}
BENCHMARK(BM_ComputeMixedLightWorkers)->Arg(9999)->UseRealTime()->Unit(benchmark::kMillisecond);

static void BM_ComputeMixedLightGrating(benchmark::State &state) {
    MixedLightRepeatedly(state, 1000.0, WidestVectorWidth(), nullptr);
}
BENCHMARK(BM_ComputeMixedLightGrating)->Arg(9999)->Unit(benchmark::kMillisecond);

// The screen's pattern (ScreenField.h) at the start-up setup, on a grid of 600 columns over
// -30 ... 30 mm and the 151 rows of y >= 0 that a picture 300 pixels high needs: of one
// wavelength on the calling thread alone and with the default workers beside it (wall clock),
// of white light's lines in three channels on the calling thread, as the true-colour picture
// has them (its weights here the lines' power in each).
static void ScreenFieldRepeatedly(benchmark::State &state, double M,
                                  const std::vector<TSpectralLine> &spectrum, std::size_t channels,
                                  TPointWorkers *workers) {
    const TSetup setup{2.0, M, 0.1e-3, 546e-9, 10e-6};
    TScreenGrid grid;
    const double step = 0.06 / 600;
    for (int c = 0; c < 600; ++c)
        grid.x.push_back(-0.03 + (c + 0.5) * step);
    for (int row = 0; row <= 150; ++row)
        grid.y.push_back(row * step);
    std::vector<TScreenLine> lines;
    for (const TSpectralLine &line : spectrum)
        lines.push_back(
            ScreenLine(setup, line.wavelengthNm, {line.weight, line.weight, line.weight}));
    TScreenField field;
    for (auto _ : state) {
        ComputeScreenField(setup, lines, channels, grid, field, workers);
        benchmark::DoNotOptimize(field.values.data());
        benchmark::ClobberMemory();
    }
    const double pixels = static_cast<double>(field.columns * field.rows);
    state.counters["ns_per_pixel"] = benchmark::Counter(
        pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["ns_per_pixel_line"] = benchmark::Counter(
        pixels * static_cast<double>(lines.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

static void BM_ComputeScreenField(benchmark::State &state) {
    ScreenFieldRepeatedly(state, 2.0, {{546.0, 1.0}}, 1, nullptr);
}
BENCHMARK(BM_ComputeScreenField)->UseRealTime()->Unit(benchmark::kMillisecond);

static void BM_ComputeScreenFieldWorkers(benchmark::State &state) {
    TPointWorkers workers;
    ScreenFieldRepeatedly(state, 2.0, {{546.0, 1.0}}, 1, &workers);
    state.counters["workers"] = static_cast<double>(workers.WorkerCount());
}
BENCHMARK(BM_ComputeScreenFieldWorkers)->UseRealTime()->Unit(benchmark::kMillisecond);

static void BM_ComputeScreenFieldWhite(benchmark::State &state) {
    ScreenFieldRepeatedly(state, 2.0, SourceLines(TLightSource::Incandescent, 546.0), 3, nullptr);
}
BENCHMARK(BM_ComputeScreenFieldWhite)->UseRealTime()->Unit(benchmark::kMillisecond);

static void BM_ComputeScreenFieldWhiteGrating(benchmark::State &state) {
    ScreenFieldRepeatedly(state, 1000.0, SourceLines(TLightSource::Incandescent, 546.0), 3,
                          nullptr);
}
BENCHMARK(BM_ComputeScreenFieldWhiteGrating)->UseRealTime()->Unit(benchmark::kMillisecond);

// The near field (NearFieldIntensity.h) of one wavelength at the start-up setup but for M
// (the second argument, 2 or 100), at the points of the far-field table over -30 ... 30 mm,
// on the calling thread alone and with the default workers beside it, as the tool runs it
// (wall clock). ns_per_integral: the time of one Fresnel integral, two per aperture and point.
static void NearFieldRepeatedly(benchmark::State &state, TPointWorkers *workers) {
    const double N = static_cast<double>(state.range(0));
    const TSetup setup{2.0, static_cast<double>(state.range(1)), 0.1e-3, 546e-9, 10e-6};
    const TScreenRange range{-0.03, 0.03, N, 0.06 / N};
    const std::vector<TSpectralLine> lines{{546.0, 1.0}};
    static TIntensityTable positions, table;
    ComputeIntensity(setup, range, positions);
    for (auto _ : state) {
        ComputeNearFieldIntensity(setup, lines, positions, table, {}, workers);
        benchmark::DoNotOptimize(table.I[table.count / 2]);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_integral"] = benchmark::Counter(
        2.0 * setup.M * static_cast<double>(table.count),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

static void BM_NearField(benchmark::State &state) {
    NearFieldRepeatedly(state, nullptr);
}
BENCHMARK(BM_NearField)->Args({9999, 2})->Args({9999, 100})->Unit(benchmark::kMillisecond);

static void BM_NearFieldWorkers(benchmark::State &state) {
    TPointWorkers workers;
    NearFieldRepeatedly(state, &workers);
    state.counters["workers"] = static_cast<double>(workers.WorkerCount());
}
BENCHMARK(BM_NearFieldWorkers)
    ->Args({9999, 2})
    ->Args({9999, 100})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
