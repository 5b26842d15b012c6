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

std::uint8_t RemoteConfigManager::CapForFirst50() {
    return static_cast<std::uint8_t>(sdk::AdmostRemoteConfig::GetLong("capForFirst50", 45));
}

std::uint8_t RemoteConfigManager::CapForFirst100() {
    return static_cast<std::uint8_t>(sdk::AdmostRemoteConfig::GetLong("CapForFirst100", 45));
}

std::uint8_t RemoteConfigManager::CapForOther() {
    return static_cast<std::uint8_t>(sdk::AdmostRemoteConfig::GetLong("CapForOther", 20));
}

} // namespace game
