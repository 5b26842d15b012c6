#pragma once

namespace services {

/// Marks the settings asset of a consent-platform service.
class IDataUsageConsentServiceConfig {
public:
    virtual ~IDataUsageConsentServiceConfig() = default;
};

} // namespace services
