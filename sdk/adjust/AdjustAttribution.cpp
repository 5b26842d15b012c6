#include "sdk/adjust/AdjustAttribution.h"

namespace sdk {

namespace adjust_attribution {

std::optional<std::string> Text(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace adjust_attribution

AdjustAttribution AdjustAttribution::FromJson(const nlohmann::json& json) {
    using adjust_attribution::Text;
    AdjustAttribution attribution;
    if (!json.is_object()) return attribution;
    attribution.trackerToken = Text(json, "trackerToken");
    attribution.trackerName = Text(json, "trackerName");
    attribution.network = Text(json, "network");
    attribution.campaign = Text(json, "campaign");
    attribution.adgroup = Text(json, "adgroup");
    attribution.creative = Text(json, "creative");
    attribution.clickLabel = Text(json, "clickLabel");
    attribution.costType = Text(json, "costType");
    if (auto it = json.find("costAmount"); it != json.end() && it->is_number())
        attribution.costAmount = it->get<double>();
    attribution.costCurrency = Text(json, "costCurrency");
    attribution.fbInstallReferrer = Text(json, "fbInstallReferrer");
    return attribution;
}

} // namespace sdk
