// Whole runs of the quimbly executable from process start until its first level is in play:
// the boot scene, the start-up sequencer with every module, the game scene and the first level
// load, on the simulated clock, from a fresh install each run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace startup_bench {

/// Runs quimbly for one simulated second after its boot, when its first level has come into
/// play; false when it failed or did not get there.
bool RunToTheFirstLevel(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    const std::string command = std::string("'") + QUIMBLY_EXECUTABLE +
                                "' --fast --seconds 1 --data-dir '" + data.string() + "' 2>&1";
    std::FILE* run = popen(command.c_str(), "r");
    if (!run) return false;
    bool inPlay = false;
    char line[4096];
    while (std::fgets(line, sizeof line, run)) {
        if (std::string(line).starts_with("quimbly: 1 levels in play")) inPlay = true;
    }
    return pclose(run) == 0 && inPlay;
}

void ProcessStartToFirstLevelInPlay(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "quimbly-startup-bench";
    for (auto _ : state) {
        if (!RunToTheFirstLevel(data)) {
            state.SkipWithError("quimbly did not bring its first level into play");
            break;
        }
    }
    std::filesystem::remove_all(data);
}

BENCHMARK(ProcessStartToFirstLevelInPlay)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

} // namespace startup_bench
