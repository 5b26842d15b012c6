// CPU time per level through the autoplayer: every shipped level played by its hints in one run
// of the game scene on the simulated clock. Counters: the median and the worst level, in ms.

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
#include <filesystem>
#include <string>
#include <vector>

namespace {

void BM_AutoplayCpuPerShippedLevel(benchmark::State& state) {
    engine::EngineLog::SetEcho(false);
    std::vector<double> cpuMs;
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
            for (const auto& report : player.Play(names)) {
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
    state.counters["levels"] = static_cast<double>(cpuMs.size()) / state.iterations();
    state.counters["median_ms"] = cpuMs[cpuMs.size() / 2];
    state.counters["worst_ms"] = cpuMs.back();
}
BENCHMARK(BM_AutoplayCpuPerShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
