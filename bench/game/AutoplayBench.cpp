// The autoplayer over every shipped level (the catalog's), played by hints or recipes in one run
// of the game scene on the simulated clock. Counters: CPU per level (median and worst, in ms),
// the whole run's CPU in seconds, and the resident memory over the first and the last tenth of
// the levels (the most seen in each, in MB), which should stay flat.

#include "engine/Engine.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/StaticState.h"
#include "game/autoplay/Autoplayer.h"
#include "game/core/GameScene.h"
#include "game/core/tools/GenericTools.h"
#include "sdk/remote/RemoteValues.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

/// The process's resident memory now, in MB; 0 where it cannot be read.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The most of `values` over [first, last).
double MostOf(const std::vector<double>& values, std::size_t first, std::size_t last) {
    return *std::max_element(values.begin() + static_cast<std::ptrdiff_t>(first),
                             values.begin() + static_cast<std::ptrdiff_t>(last));
}

void BM_AutoplayCpuPerShippedLevel(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    std::vector<double> cpuMs;
    std::vector<double> residentMb;
    double runCpuSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto data = std::filesystem::temp_directory_path() / "quimbly-autoplay-bench";
        std::filesystem::remove_all(data);
        {
            engine::EngineSettings settings;
            settings.dataDirectory = data;
            settings.assetsDirectory = QUIMBLY_DEFAULT_ASSETS;
            engine::Engine engine(settings);
            sdk::RemoteValues::LoadShippedDefaults();
            const auto names = game::Autoplayer::ShippedLevelNames();
            if (names.empty()) state.SkipWithError("no level assets shipped");
            game::Autoplayer::ServeLevelOrder(names);
            game::RegisterGameScene();
            engine::SceneManager::Current().LoadScene(game::GameScene::kName);
            game::Autoplayer player;
            state.ResumeTiming();
            const double start = ProcessCpuSeconds();
            const auto reports = player.Play(names, [&residentMb](const auto&) {
                residentMb.push_back(ResidentMb());
            });
            runCpuSeconds += ProcessCpuSeconds() - start;
            for (const auto& report : reports) {
                if (!report.Passed()) state.SkipWithError(("failed: " + report.asset).c_str());
                cpuMs.push_back(report.cpuMs);
            }
            state.PauseTiming();
        }
        sdk::RemoteValues::Clear();
        game::GenericTools::ResetForTests();
        framework::StaticState::ResetForTests();
        state.ResumeTiming();
    }
    if (cpuMs.empty()) return;
    std::sort(cpuMs.begin(), cpuMs.end());
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["levels"] = static_cast<double>(cpuMs.size()) / iterations;
    state.counters["median_ms"] = cpuMs[cpuMs.size() / 2];
    state.counters["worst_ms"] = cpuMs.back();
    state.counters["run_cpu_s"] = runCpuSeconds / iterations;
    const std::size_t tenth = std::max<std::size_t>(1, residentMb.size() / 10);
    state.counters["rss_first_mb"] = MostOf(residentMb, 0, tenth);
    state.counters["rss_last_mb"] = MostOf(residentMb, residentMb.size() - tenth, residentMb.size());
}
BENCHMARK(BM_AutoplayCpuPerShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
