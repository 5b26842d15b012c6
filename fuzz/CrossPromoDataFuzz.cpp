// Fuzzes what the cross-promotion module reads from outside: the remote promotion set
// ("crossPromoData", read through the module's own remote-setting field), its stored media table
// ("persistentData"), and the shipped media list ("brisel-cache.json"). The first byte picks the
// path; the rest is its input.
//
// Seeds: QUIMBLY_FUZZ_WRITE_SEEDS=<folder> ./fuzz_crosspromo_data writes valid inputs of each
// path into the folder and exits; then ./fuzz_crosspromo_data <folder>.

#include "FuzzSeeds.h"
#include "services/crosspromo/BriselConfig.h"
#include "services/crosspromo/BriselModuleData.h"
#include "services/crosspromo/BriselUtility.h"
#include "services/crosspromo/ParallelArrayMap.h"
#include "services/remoteconfig/RemoteBoundAsset.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace {

enum Path : std::uint8_t { kRemoteData = 0, kPersistentData = 1, kLocalCache = 2 };

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(input.size()), input.data());
    std::abort();
}

/// The promotion set as the remote-configuration module stores it into the settings.
bool ReadRemoteData(services::BriselConfig& config, const std::string& text) {
    const auto bound = services::RemoteBoundAsset::Of(
        std::shared_ptr<services::BriselConfig>(&config, [](services::BriselConfig*) {}),
        &services::BriselConfig::DescribeRemoteFields);
    const auto field = std::find_if(bound.fields->begin(), bound.fields->end(),
                                    [](const auto& f) { return f.name == "CrossPromoData"; });
    if (field == bound.fields->end()) Fail("the settings lost their promotion-set field", text);
    try {
        field->parse(&config, text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// A promotion set that was taken reads back the same once written again (the debug page's
/// "Log JSON" form).
void CheckRemoteData(std::string_view input) {
    services::BriselConfig config;
    if (!ReadRemoteData(config, std::string(input))) return;
    const auto written = nlohmann::json(config.CrossPromoData).dump();
    services::BriselConfig again;
    if (!ReadRemoteData(again, written)) Fail("a written promotion set was refused", input);
    if (nlohmann::json(again.CrossPromoData).dump() != written)
        Fail("a promotion set changed when written and read again", input);
}

/// A media table that was taken is saved and read back unchanged.
void CheckPersistentData(std::string_view input) {
    services::BriselModuleData data;
    try {
        data = services::BriselModuleData::Parse(input);
    } catch (const std::exception&) {
        return;
    }
    const auto saved = data.ToJson();
    const auto again = services::BriselModuleData::Parse(saved);
    if (again.images != data.images || again.videos != data.videos)
        Fail("a media table changed when saved and read again", input);
}

/// A media list that was taken is written and read back unchanged.
void CheckLocalCache(std::string_view input) {
    services::LocalCache cache;
    try {
        cache = services::BriselUtility::ParseLocalCache(input);
    } catch (const std::exception&) {
        return;
    }
    const nlohmann::json written{
        {"streamingAssets", services::ParallelArrayMap::Write(cache.streamingAssets)}};
    if (services::BriselUtility::ParseLocalCache(written.dump()).streamingAssets !=
        cache.streamingAssets)
        Fail("a media list changed when written and read again", input);
}

} // namespace

void WriteSeeds(const std::filesystem::path& folder) {
    WriteSeed(folder, "remote", kRemoteData, R"({"PinnedPromoId":"Quimbly2","Promos":{"Quimbly2":{
        "title":"Quimbly 2","clickUrl":"https://play.example/q2","impressionUrl":"https://i.example/q2",
        "localImagePath":"Promo/Q2","hrImages":["https://cdn.example/q2-hr.png"],"mrImages":[],
        "lrImages":["https://cdn.example/q2-lr.png",""],"videoUrl":"https://cdn.example/q2",
        "remoteVideoExtension":".mp4","localVideoPath":"promo/q2.mp4","iosAppID":1234567890,
        "iosDeeplinkUrl":"quimbly2://"}}})");
    WriteSeed(folder, "persistent", kPersistentData,
              R"({"images":{"m_keys":["https://cdn.example/a.png"],"m_values":["/data/5f0c.png"]},)"
              R"("videos":{"m_keys":[],"m_values":[]}})");
    WriteSeed(folder, "legacy", kPersistentData,
              R"({"m_keys":["https://cdn.example/a.png"],"m_values":["/data/5f0c.png"]})");
    WriteSeed(folder, "cache", kLocalCache,
              R"({"streamingAssets":{"m_keys":["https://cdn.example/q2.mp4"],"m_values":["q2.mp4"]}})");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case kRemoteData:
        CheckRemoteData(body);
        break;
    case kPersistentData:
        CheckPersistentData(body);
        break;
    default:
        CheckLocalCache(body);
        break;
    }
    return 0;
}
