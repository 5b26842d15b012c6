/*
 * Holds one Adjust attribution and answers the IAttributionInfo getters straight from it, so
 * callers can read attribution data through the interface without handling the SDK's struct.
 */
#pragma once

#include "sdk/adjust/AdjustAttribution.h"
#include "services/analytics/IAttributionInfo.h"

namespace services {

/// An attribution Adjust reported, read through unchanged (absent fields stay absent).
class AttributionInfo : public IAttributionInfo {
public:
    // Taken by value and moved, so a caller that no longer needs its attribution can hand it over
    // without a copy.
    explicit AttributionInfo(sdk::AdjustAttribution attribution)
        : _attribution(std::move(attribution)) {}

    // The getters return copies, so a result stays valid after this object is gone.
    std::optional<std::string> network() const override { return _attribution.network; }
    std::optional<std::string> adgroup() const override { return _attribution.adgroup; }
    std::optional<std::string> campaign() const override { return _attribution.campaign; }
    std::optional<std::string> creative() const override { return _attribution.creative; }
    std::optional<std::string> clickLabel() const override { return _attribution.clickLabel; }
    std::optional<std::string> trackerName() const override { return _attribution.trackerName; }
    std::optional<std::string> trackerToken() const override { return _attribution.trackerToken; }
    std::optional<std::string> costType() const override { return _attribution.costType; }
    std::optional<double> costAmount() const override { return _attribution.costAmount; }
    std::optional<std::string> costCurrency() const override { return _attribution.costCurrency; }
    std::optional<std::string> fbInstallReferrer() const override {
        return _attribution.fbInstallReferrer;
    }

private:
    // Set only by the constructor and owned here, so the object does not depend on the lifetime of
    // the attribution it was made from.
    sdk::AdjustAttribution _attribution;
};

} // namespace services
