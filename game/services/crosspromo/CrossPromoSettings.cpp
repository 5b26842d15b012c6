/*
 * Converts promotion rules between their JSON text and typed lists, and ties the text and the
 * close durations to remote settings. `crossPromoDataList` holds the text that
 * `CrossPromoDataList` parses on each call, so a changed string takes effect at the next read. The
 * typed `crossPromoData` is separate and changes only through `ParseJsonToCrossPromoList`.
 */
#include "game/services/crosspromo/CrossPromoSettings.h"

#include "engine/log/EngineLog.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

#include <nlohmann/json.hpp>

namespace game {

std::optional<std::vector<LiveOps::CrossPromoData>>
CrossPromoSettings::ParseJsonToCrossPromoData(const std::string& json) {
    // Exceptions are turned off here, so malformed text yields a discarded value, which fails the
    // array check. An empty array is valid and gives an empty list.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_array()) return std::nullopt;
    std::vector<LiveOps::CrossPromoData> rules;
    for (const auto& entry : parsed) {
        if (!entry.is_object()) return std::nullopt;
        LiveOps::CrossPromoData rule;
        try {
            // A missing key takes its default: an entry with only `displayIndex` 3 becomes a
            // silent, non-video rule of card type 0. A key of the wrong type throws, and that one
            // entry rejects the whole list.
            rule.displayIndex = entry.value("displayIndex", 0);
            rule.isVideo = entry.value("isVideo", false);
            rule.volumeAmount = entry.value("volumeAmount", 0.f);
            rule.cardType = entry.value("cardType", 0);
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
        rules.push_back(rule);
    }
    return rules;
}

std::vector<LiveOps::CrossPromoData> CrossPromoSettings::CrossPromoDataList() const {
    // Empty text means no rules and is not logged as an error.
    if (crossPromoDataList.empty()) return {};
    auto rules = ParseJsonToCrossPromoData(crossPromoDataList);
    if (!rules) {
        engine::EngineLog::Error("CrossPromoSettings: the rules are not a JSON array of rules: " +
                                 crossPromoDataList);
        return {};
    }
    return *rules;
}

void CrossPromoSettings::ConvertCrossPromoDataToJson() {
    // Starting from an explicit array makes an empty list dump as "[]" rather than "null", which
    // the parser would reject.
    auto rules = nlohmann::json::array();
    for (const auto& rule : crossPromoData) {
        rules.push_back({{"displayIndex", rule.displayIndex},
                         {"isVideo", rule.isVideo},
                         {"volumeAmount", rule.volumeAmount},
                         {"cardType", rule.cardType}});
    }
    crossPromoDataList = rules.dump();
}

// Text that does not parse empties the list without logging.
void CrossPromoSettings::ParseJsonToCrossPromoList(const std::string& data) {
    crossPromoData =
        ParseJsonToCrossPromoData(data).value_or(std::vector<LiveOps::CrossPromoData>{});
}

void CrossPromoSettings::DescribeRemoteSettings(
    services::RemoteSettingFields<CrossPromoSettings>& fields) {
    fields.Add("crossPromoDataList", &CrossPromoSettings::crossPromoDataList, {"crossPromoSettings"})
        .Add("miniCrossPromoCloseDuration", &CrossPromoSettings::miniCrossPromoCloseDuration,
             {"miniCrossPromoCloseDuration"})
        .Add("halfPageCrossPromoCloseDuration",
             &CrossPromoSettings::halfPageCrossPromoCloseDuration,
             {"halfPageCrossPromoCloseDuration"});
}

QUIMBLY_REGISTER_REMOTE_SETTINGS(CrossPromoSettings, &CrossPromoSettings::DescribeRemoteSettings);

} // namespace game
