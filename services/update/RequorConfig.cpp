/*
 * Supplies the forced-update settings, from the shipped asset or a default object, and maps three
 * of their fields to remote keys.
 */
#include "services/update/RequorConfig.h"

#include "framework/core/StaticState.h"
#include "framework/core/TWUtility.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

namespace services {

std::shared_ptr<RequorConfig> RequorConfig::Instance() {
    if (auto shipped = framework::TWUtility::LoadConfig<RequorConfig>()) return shipped;
    // One default object serves all callers until StaticState runs the reset, which swaps in a new
    // one; a pointer obtained earlier keeps the old object.
    static auto* fallback = [] {
        auto* made = new std::shared_ptr<RequorConfig>(std::make_shared<RequorConfig>());
        framework::StaticState::Register([made] { *made = std::make_shared<RequorConfig>(); });
        return made;
    }();
    return *fallback;
}

void RequorConfig::DescribeRemoteFields(RemoteSettingFields<RequorConfig>& fields) {
    fields.Add("Enabled", &RequorConfig::IsEnabled, {"requorEnabled", true})
        .Add("forceUpdate", &RequorConfig::forceUpdate, {"forceUpdate", true})
        .Add("minimumVersion", &RequorConfig::minimumVersion, {"minimumVersion", true});
}

QUIMBLY_REGISTER_REMOTE_SETTINGS(RequorConfig, &RequorConfig::DescribeRemoteFields);

} // namespace services
