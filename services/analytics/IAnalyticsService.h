#pragma once

#include "framework/module/IAsyncInitialize.h"
#include "services/analytics/AnalyticsParameters.h"

#include <optional>
#include <string>

namespace services {

/// An analytics service the analytics module starts and hands out by interface.
class IAnalyticsService : public framework::IAsyncInitialize {
public:
    /// Starts the service.
    virtual void Initialize() = 0;
    /// Sends a custom event by its logical name; no parameters differs from an empty set.
    virtual void
    SendCustom(const std::string& eventName,
               const std::optional<AnalyticsParameters>& parameters = std::nullopt) = 0;
    /// True once the service has initialized.
    virtual bool Ready() const = 0;
};

} // namespace services
