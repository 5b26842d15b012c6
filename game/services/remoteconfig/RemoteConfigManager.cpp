#include "game/services/remoteconfig/RemoteConfigManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "sdk/admost/AdmostRemoteConfig.h"
#include "services/update/Requor.h"
#include "services/update/RequorConfig.h"

#include <charconv>

namespace game {

QUIMBLY_REGISTER_COMPONENT(RemoteConfigManager);

void RemoteConfigManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    if (const auto config = services::Requor::Config()) {
        config->forceUpdate = IsForceUpdate();
        config->minimumVersion = MinimumForceUpdateVersion();
    }
}

int RemoteConfigManager::NotificationPopupShowInterval() {
    return static_cast<int>(sdk::AdmostRemoteConfig::GetLong("notificationPopupShowInterval", 20));
}

bool RemoteConfigManager::IsForceUpdate() {
    return sdk::AdmostRemoteConfig::GetBool("IsForceUpdate", false);
}

std::string RemoteConfigManager::MinimumForceUpdateVersion() {
    return sdk::AdmostRemoteConfig::GetString("MinimumForceUpdateVersion", "1.0.50");
}

std::uint8_t RemoteConfigManager::CapForFirst100() {
    return static_cast<std::uint8_t>(sdk::AdmostRemoteConfig::GetLong("CapForFirst100", 45));
}

std::uint8_t RemoteConfigManager::CapForFirst50() {
    return static_cast<std::uint8_t>(sdk::AdmostRemoteConfig::GetLong("capForFirst50", 45));
}

std::uint8_t RemoteConfigManager::CapForOther() {
    return static_cast<std::uint8_t>(sdk::AdmostRemoteConfig::GetLong("CapForOther", 20));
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

bool RemoteConfigManager::IsNotificationTutorialActive() {
    return sdk::AdmostRemoteConfig::GetBool("IsNotificationTutorialActive", false);
}

int RemoteConfigManager::LevelOrderId() {
    return static_cast<int>(sdk::AdmostRemoteConfig::GetLong("levelOrderId", 1));
}

bool RemoteConfigManager::IsQuimblyMissionActive() {
    return sdk::AdmostRemoteConfig::GetBool("IsQuimblyMissionActive", false);
}

int RemoteConfigManager::QuimblyMissionStartLevel() {
    return static_cast<int>(sdk::AdmostRemoteConfig::GetLong("QuimblyMissionStartLevel", 5));
}

int RemoteConfigManager::QuimblyMissionTimeLimitHours() {
    return static_cast<int>(sdk::AdmostRemoteConfig::GetLong("QuimblyMissionTimeLimitHours", 48));
}

bool RemoteConfigManager::IsDifficultyModeOn() {
    return sdk::AdmostRemoteConfig::GetBool("IsDifficultyModeOn", false);
}

bool RemoteConfigManager::IsOfferConditionsActive() {
    return sdk::AdmostRemoteConfig::GetBool("IsOfferConditionsActive", false);
}

bool RemoteConfigManager::IsLevelEndIntersActiveAfterLevel100() {
    return sdk::AdmostRemoteConfig::GetBool("IsLevelEndIntersActiveAfterLevel100", false);
}

std::string RemoteConfigManager::EventLevelsJson() {
    return sdk::AdmostRemoteConfig::GetString("EventLevelsJson", "2,15,25,35,45,55");
}

} // namespace game
