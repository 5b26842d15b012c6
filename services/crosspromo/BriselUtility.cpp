/*
 * Reads and writes the list of media shipped with the app. Loading goes from file to text to
 * parsed cache and turns each failure it handles into an empty cache, while parsing alone throws.
 * Writing creates the folder first and logs failures.
 */
#include "services/crosspromo/BriselUtility.h"

#include "engine/files/Files.h"
#include "engine/log/EngineLog.h"
#include "engine/storage/DataPaths.h"
#include "services/crosspromo/ParallelArrayMap.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace services {

std::string BriselUtility::LocalCacheFile() {
    return engine::DataPaths::StreamingAssetsPath().string() + "/brisel-cache.json";
}

LocalCache BriselUtility::ParseLocalCache(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    // Valid JSON such as an array or a number is refused here, before the key lookup.
    if (!json.is_object()) throw std::invalid_argument("the local cache must be an object");
    LocalCache cache;
    if (const auto assets = json.find("streamingAssets"); assets != json.end())
        cache.streamingAssets = ParallelArrayMap::Read(*assets);
    return cache;
}

LocalCache BriselUtility::LoadLocalCache() {
    const auto path = LocalCacheFile();
    const auto read = engine::Files::Read(path);
    if (!read.Ok()) {
        engine::EngineLog::Error("Failed to load resource: " + path + "! " + read.error);
        return {};
    }
    try {
        // The parser's errors and the form check above both derive from std::exception, so one
        // handler covers them.
        return ParseLocalCache(read.bytes);
    } catch (const std::exception&) {
        return {};
    }
}

void BriselUtility::WriteLocalCache(const LocalCache& cache) {
    // Must come before the write, which needs the folder to exist.
    EnsureDirectory();
    const nlohmann::json json{{"streamingAssets", ParallelArrayMap::Write(cache.streamingAssets)}};
    if (const auto written = engine::Files::Write(LocalCacheFile(), json.dump()); !written.Ok())
        engine::EngineLog::Error(written.error);
}

void BriselUtility::EnsureDirectory() {
    if (const auto made = engine::Files::CreateDirectory(engine::DataPaths::StreamingAssetsPath());
        !made.Ok())
        engine::EngineLog::Error(made.error);
}

} // namespace services
