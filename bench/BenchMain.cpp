// Benchmark entry: the application object on Qt's offscreen platform with two screens, the
// second at a device pixel ratio of 2 for the benchmarks of a scaled desktop.
#include "Application.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The offscreen platform's screen description; its path goes into QT_QPA_PLATFORM.
std::string WriteScreenConfiguration() {
    const std::string path = "/tmp/pruhovka-bench-screens-" + std::to_string(getpid()) + ".json";
    std::ofstream(path) << R"({"screens": [
        {"name": "ratio1", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96,
         "dpr": 1},
        {"name": "ratio2", "x": 1280, "y": 0, "width": 2560, "height": 2048, "logicalDpi": 96,
         "dpr": 2}]})";
    return path;
}

} // namespace

int main(int argc, char **argv) {
    const std::string screens = WriteScreenConfiguration();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str(), 1);
    int status = 0;
    {
        TApplication app(argc, argv);
        std::remove(screens.c_str());
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            status = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return status;
}
