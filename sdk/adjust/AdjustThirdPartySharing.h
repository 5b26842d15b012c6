#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// What Adjust may share with a partner: granular options and sharing switches, in the order
/// they were added, with an optional overall switch.
struct AdjustThirdPartySharing {
    struct GranularOption {
        std::string partner;
        std::string key;
        std::string value;
        bool operator==(const GranularOption&) const = default;
    };
    struct PartnerSharingSetting {
        std::string partner;
        std::string key;
        bool value = false;
        bool operator==(const PartnerSharingSetting&) const = default;
    };

    explicit AdjustThirdPartySharing(std::optional<bool> enabled) : isEnabled(enabled) {}

    void AddGranularOption(std::string partner, std::string key, std::string value) {
        granularOptions.push_back({std::move(partner), std::move(key), std::move(value)});
    }
    void AddPartnerSharingSetting(std::string partner, std::string key, bool value) {
        partnerSharingSettings.push_back({std::move(partner), std::move(key), value});
    }

    std::optional<bool> isEnabled;
    std::vector<GranularOption> granularOptions;
    std::vector<PartnerSharingSetting> partnerSharingSettings;
};

} // namespace sdk
