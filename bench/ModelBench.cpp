// The intensity computation alone, with the start-up parameters, on the calling thread and
// on the default worker threads beside it.
#include "Intensity.h"
#include "PointWorkers.h"

#include <benchmark/benchmark.h>

static void ComputeRepeatedly(benchmark::State &state, TPointWorkers *workers) {
    const double N = static_cast<double>(state.range(0));
    const TSetup setup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
    const TScreenRange range{-0.03, 0.03, N, 0.06 / N};
    static TIntensityTable table;
    for (auto _ : state) {
        ComputeIntensity(setup, range, table, workers);
        benchmark::DoNotOptimize(table.I[table.count / 2]);
        benchmark::ClobberMemory();
    }
}

static void BM_ComputeIntensity(benchmark::State &state) {
    ComputeRepeatedly(state, nullptr);
}
BENCHMARK(BM_ComputeIntensity)->Arg(1500)->Arg(9999)->Unit(benchmark::kMicrosecond);

// Timed by the wall clock: the workers' time is not the calling thread's.
static void BM_ComputeIntensityWorkers(benchmark::State &state) {
    TPointWorkers workers;
    ComputeRepeatedly(state, &workers);
    state.counters["workers"] = static_cast<double>(workers.WorkerCount());
}
BENCHMARK(BM_ComputeIntensityWorkers)
    ->Arg(1500)
    ->Arg(9999)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
