// The encrypted stores as their owners use them: open and save of a 200-key store kept in the
// stored preferences (Base64 in SQLite) and in a file (atomic replace).

#include "engine/log/EngineLog.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/StoredPreferences.h"
#include "framework/vaultra/Vaultra.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace framework;

/// A data directory of its own for the whole run.
const std::filesystem::path& DataDirectory() {
    static const auto directory = [] {
        auto made = std::filesystem::temp_directory_path() /
                    ("quimbly-vaultra-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        engine::DataPaths::Configure(made, {});
        engine::EngineLog::SetEcho(false);
        std::atexit([] {
            engine::StoredPreferences::Close();
            std::error_code ignored;
            std::filesystem::remove_all(DataDirectory(), ignored);
        });
        return made;
    }();
    return directory;
}

/// 200 keys: integers, flags, texts, doubles and small maps, as the modules' stores hold them.
void Fill(Vaultra& store) {
    for (int i = 0; i < 200; ++i) {
        const auto key = "key" + std::to_string(i);
        switch (i % 5) {
        case 0:
            store.Set(key, i);
            break;
        case 1:
            store.Set(key, i % 3 == 0);
            break;
        case 2:
            store.Set(key, "value of " + key);
            break;
        case 3:
            store.Set(key, i * 0.25);
            break;
        default:
            store.Set(key, std::map<std::string, bool>{{"granted", true}, {"asked", false}});
            break;
        }
    }
}

using Opener = std::shared_ptr<Vaultra> (*)(std::string, VaultraErrorHandler, bool);

std::shared_ptr<Vaultra> Filled(Opener open) {
    DataDirectory();
    auto store = open("bench", {}, false);
    Fill(*store);
    store->Save();
    return store;
}

void Save200Keys(benchmark::State& state, Opener open) {
    const auto store = Filled(open);
    for (auto _ : state) store->Save();
}

void Open200Keys(benchmark::State& state, Opener open) {
    Filled(open);
    for (auto _ : state) benchmark::DoNotOptimize(open("bench", {}, false));
}

BENCHMARK_CAPTURE(Save200Keys, Preferences, &Vaultra::Preferences)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Open200Keys, Preferences, &Vaultra::Preferences)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Save200Keys, File, &Vaultra::PersistentPath)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Open200Keys, File, &Vaultra::PersistentPath)->Unit(benchmark::kMicrosecond);

} // namespace
