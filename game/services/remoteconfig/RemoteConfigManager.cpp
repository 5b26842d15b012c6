// Stands in for the game's remote switches with the least its callers need for now.
#include "game/services/remoteconfig/RemoteConfigManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "sdk/admost/AdmostRemoteConfig.h"

#include <charconv>
#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(RemoteConfigManager);

long long RemoteConfigManager::LevelOrderId() {
    return sdk::AdmostRemoteConfig::GetLong("levelOrderId", 1);
}

long long RemoteConfigManager::NotificationPopupShowInterval() {
    return sdk::AdmostRemoteConfig::GetLong("notificationPopupShowInterval", 20);
}

bool RemoteConfigManager::IsComplimentPanelEnabled() {
    return sdk::AdmostRemoteConfig::GetBool("IsComplimentPanelEnabled", false);
}

int RemoteConfigManager::ComplimentPanelShowFrequency() {
    constexpr int kDefault = 5;
    const std::string text =
        sdk::AdmostRemoteConfig::GetString("ComplimentPanelShowFrequency", "5");
    int value = kDefault;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return kDefault;
    return value;
}

bool RemoteConfigManager::IsOfferConditionsActive() {
    return sdk::AdmostRemoteConfig::GetBool("IsOfferConditionsActive", false);
}

bool RemoteConfigManager::IsForceUpdate() {
    return sdk::AdmostRemoteConfig::GetBool("IsForceUpdate", false);
}

std::string RemoteConfigManager::MinimumForceUpdateVersion() {
    return sdk::AdmostRemoteConfig::GetString("MinimumForceUpdateVersion", "1.0.50");
}

} // namespace game
