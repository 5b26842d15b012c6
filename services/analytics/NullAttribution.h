#pragma once

#include "services/analytics/IAttributionInfo.h"

#include <memory>

namespace services {

/// The absence of any attribution so far: empty texts and a cost of 0. The Adjust service tells
/// it apart from a reported attribution by identity, so there is one shared instance.
class NullAttribution : public IAttributionInfo {
public:
    static const std::shared_ptr<const NullAttribution>& Instance();

    std::optional<std::string> network() const override { return std::string(); }
    std::optional<std::string> adgroup() const override { return std::string(); }
    std::optional<std::string> campaign() const override { return std::string(); }
    std::optional<std::string> creative() const override { return std::string(); }
    std::optional<std::string> clickLabel() const override { return std::string(); }
    std::optional<std::string> trackerName() const override { return std::string(); }
    std::optional<std::string> trackerToken() const override { return std::string(); }
    std::optional<std::string> costType() const override { return std::string(); }
    std::optional<double> costAmount() const override { return 0.0; }
    std::optional<std::string> costCurrency() const override { return std::string(); }
    std::optional<std::string> fbInstallReferrer() const override { return std::string(); }

protected:
    NullAttribution() = default;
};

} // namespace services
