// Stands in for the analytics module with the least its callers need for now.
#include "services/analytics/Pellmor.h"

#include "framework/core/StaticState.h"

namespace services {

std::vector<std::shared_ptr<IAnalyticsService>>& Pellmor::Services() {
    static auto* services = [] {
        auto* made = new std::vector<std::shared_ptr<IAnalyticsService>>();
        framework::StaticState::Register([made] { made->clear(); });
        return made;
    }();
    return *services;
}

} // namespace services
