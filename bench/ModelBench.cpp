// The intensity computation alone, with the start-up parameters.
#include "Intensity.h"

#include <benchmark/benchmark.h>

static void BM_ComputeIntensity(benchmark::State &state) {
    const double N = static_cast<double>(state.range(0));
    const TSetup setup{2.0, 2.0, 0.1e-3, 546e-9, 10e-6};
    const TScreenRange range{-0.03, 0.03, N, 0.06 / N};
    static TIntensityTable table;
    for (auto _ : state) {
        ComputeIntensity(setup, range, table);
        benchmark::DoNotOptimize(table.I[table.count / 2]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeIntensity)->Arg(1500)->Arg(9999)->Unit(benchmark::kMicrosecond);
