// Stands in for the analytics module with the least its callers need for now.
#pragma once

#include "services/analytics/IAnalyticsService.h"

#include <memory>
#include <vector>

namespace services {

/// The analytics module's facade: the registered analytics services, in registration order.
/// No service registers itself yet.
class Pellmor {
public:
    static void RegisterService(const std::shared_ptr<IAnalyticsService>& service) {
        Services().push_back(service);
    }
    /// The first registered service that implements `T`, or null.
    template <class T> static std::shared_ptr<T> Service() {
        for (const auto& service : Services()) {
            if (auto typed = std::dynamic_pointer_cast<T>(service)) return typed;
        }
        return nullptr;
    }

private:
    static std::vector<std::shared_ptr<IAnalyticsService>>& Services();
};

} // namespace services
