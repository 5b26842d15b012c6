/*
 * Supplies the subscription settings and registers their remotely configurable field. Callers
 * share ownership of what Instance returns, whether it comes from the shipped asset or from the
 * fallback.
 */
#include "game/services/subscription/SubscriptionConfig.h"

#include "framework/core/StaticState.h"
#include "framework/core/TWUtility.h"
#include "services/remoteconfig/RemoteSettingFields.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

namespace game {

std::shared_ptr<SubscriptionConfig> SubscriptionConfig::Instance() {
    if (auto shipped = framework::TWUtility::LoadConfig<SubscriptionConfig>()) return shipped;
    // The fallback is built once and its holder is never deleted, so the pointer captured by the
    // registered callback stays valid. That callback swaps in a fresh default, while callers still
    // holding the old one keep it alive.
    static auto* fallback = [] {
        auto* made = new std::shared_ptr<SubscriptionConfig>(std::make_shared<SubscriptionConfig>());
        framework::StaticState::Register([made] { *made = std::make_shared<SubscriptionConfig>(); });
        return made;
    }();
    return *fallback;
}

void SubscriptionConfig::DescribeRemoteFields(
    services::RemoteSettingFields<SubscriptionConfig>& fields) {
    fields.Add("subscriptionEnabled", &SubscriptionConfig::subscriptionEnabled,
               {"subscriptionEnabled", false});
}

QUIMBLY_REGISTER_REMOTE_SETTINGS(SubscriptionConfig, &SubscriptionConfig::DescribeRemoteFields);

} // namespace game
