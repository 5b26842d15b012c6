// Fuzzes the remote values the simulated remote configurations serve and the remote level order
// read from them. The first byte picks the path: a whole remote-values file, every value of
// which is read through each typed getter and as a level order; or one level-order value alone.
//
// Seeds: QUIMBLY_FUZZ_WRITE_SEEDS=<folder> ./fuzz_remote_values writes valid inputs of both
// paths into the folder and exits; then ./fuzz_remote_values <folder>.

#include "FuzzSeeds.h"
#include "game/levels/order/LevelOrderStruct.h"
#include "sdk/admost/AdmostRemoteConfig.h"
#include "sdk/remote/RemoteValues.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace {

enum Path : std::uint8_t { kValuesFile = 0, kLevelOrder = 1 };

[[noreturn]] void Fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(input.size()), input.data());
    std::abort();
}

/// A parsed order is a non-empty list of texts that reads back the same once written again.
void CheckLevelOrder(std::string_view text) {
    std::string error;
    const auto order = game::LevelOrderStruct::Parse(text, &error);
    if (!order) {
        if (error.empty()) Fail("a refused level order gave no reason", text);
        return;
    }
    if (order->NewList.empty()) Fail("an empty level order was taken", text);
    const std::string again = nlohmann::json{{"NewList", order->NewList}}.dump();
    const auto reread = game::LevelOrderStruct::Parse(again, nullptr);
    if (!reread || reread->NewList != order->NewList) Fail("a level order did not read back", text);
}

/// Every typed reading of a stored value answers a value or the caller's default, and agrees
/// with the others where they overlap.
void CheckValue(const std::string& key, const nlohmann::json& value) {
    const std::string text = sdk::RemoteValues::AsText(value);
    const auto asLong = sdk::RemoteValues::AsLong(value);
    const auto asDouble = sdk::RemoteValues::AsDouble(value);
    sdk::RemoteValues::AsBool(value);
    if (asLong && value.is_number_integer() && !asDouble) Fail("a whole number is no number", key);

    const long long longValue = sdk::AdmostRemoteConfig::GetLong(key, 7);
    if (asLong ? longValue != *asLong : longValue != 7) Fail("GetLong disagrees with AsLong", key);
    const int intValue = sdk::AdmostRemoteConfig::GetInt(key, 7);
    const bool fitsInt = asLong && *asLong >= std::numeric_limits<int>::min() &&
                         *asLong <= std::numeric_limits<int>::max();
    if (fitsInt ? intValue != *asLong : intValue != 7) Fail("GetInt disagrees with AsLong", key);
    sdk::AdmostRemoteConfig::GetBool(key, false);
    sdk::AdmostRemoteConfig::GetDouble(key, 0.5);
    if (sdk::AdmostRemoteConfig::GetString(key, "default") != text) {
        Fail("GetString disagrees with AsText", key);
    }
    CheckLevelOrder(text);
}

void CheckValuesFile(std::string_view body) {
    const auto parsed = nlohmann::json::parse(body, nullptr, false);
    const bool isObject = !parsed.is_discarded() && parsed.is_object();
    if (sdk::RemoteValues::Set(parsed.is_discarded() ? nlohmann::json() : parsed) != isObject) {
        Fail("only an object is taken as remote values", body);
    }
    if (!isObject) return;
    for (const auto& [key, value] : sdk::RemoteValues::All().items()) CheckValue(key, value);
    if (!sdk::RemoteValues::Find("no such key") &&
        sdk::AdmostRemoteConfig::GetString("no such key", "fallback") != "fallback") {
        Fail("a missing key did not answer the default", body);
    }
    sdk::AdmostRemoteConfig::Reset();
}

} // namespace

void WriteSeeds(const std::filesystem::path& folder) {
    const std::string order = R"({"NewList": ["LV_1", "JB_2", "SB_3", "LOR_4", "LV_415_b"]})";
    nlohmann::json values = {
        {"levelOrderId", 1},
        {"LevelOrder_1", nlohmann::json::parse(order)},
        {"LevelOrderText: 1", order},
        {"IsComplimentPanelEnabled", "true"},
        {"ComplimentPanelShowFrequency", "5"},
        {"notificationPopupShowInterval", 20.0},
        {"ratio", 0.25},
        {"big", 9007199254740993LL},
        {"flag", false},
        {"nothing", nullptr},
    };
    WriteSeed(folder, "values", kValuesFile, values.dump());
    WriteSeed(folder, "values-pretty", kValuesFile, values.dump(2));
    WriteSeed(folder, "order", kLevelOrder, order);
    WriteSeed(folder, "order-empty", kLevelOrder, R"({"NewList": []})");
    WriteSeed(folder, "order-mixed", kLevelOrder, R"({"NewList": ["LV_1", 2], "Other": {}})");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] == kLevelOrder) {
        CheckLevelOrder(body);
    } else {
        CheckValuesFile(body);
    }
    return 0;
}
