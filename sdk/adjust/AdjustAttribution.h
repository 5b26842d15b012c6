#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace sdk {

/// The attribution Adjust reports; a field Adjust did not send is absent.
struct AdjustAttribution {
    std::optional<std::string> trackerToken;
    std::optional<std::string> trackerName;
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> creative;
    std::optional<std::string> clickLabel;
    std::optional<std::string> costType;
    std::optional<double> costAmount;
    std::optional<std::string> costCurrency;
    std::optional<std::string> fbInstallReferrer;

    /// From a scenario object whose members are named as the fields; other members are ignored.
    static AdjustAttribution FromJson(const nlohmann::json& json);
};

} // namespace sdk
