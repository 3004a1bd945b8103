// Benchmark entry: a QApplication exists for the window and chart benchmarks.
#include "Application.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
