// Stands in for the forced-update settings with the least their callers need for now.
#include "services/update/RequorConfig.h"

#include "framework/core/StaticState.h"
#include "framework/core/TWUtility.h"

namespace services {

std::shared_ptr<RequorConfig> RequorConfig::Instance() {
    if (auto shipped = framework::TWUtility::LoadConfig<RequorConfig>()) return shipped;
    static auto* fallback = [] {
        auto* made = new std::shared_ptr<RequorConfig>(std::make_shared<RequorConfig>());
        framework::StaticState::Register([made] { *made = std::make_shared<RequorConfig>(); });
        return made;
    }();
    return *fallback;
}

} // namespace services
