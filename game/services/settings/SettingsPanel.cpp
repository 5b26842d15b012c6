// Stands in for the settings drop-down panel with the least its callers need for now.
#include "game/services/settings/SettingsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/storage/StoredPreferences.h"
#include "game/services/settings/Settings_FV.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SettingsPanel);

bool SettingsPanel::IsHapticEnabled() {
    return engine::StoredPreferences::GetInt(
               Settings_FV::GetSettingName(SettingsType::SETTINGS_HAPTIC), 1) == 1;
}

void SettingsPanel::SetIsHapticEnabled(bool enabled) {
    engine::StoredPreferences::SetInt(Settings_FV::GetSettingName(SettingsType::SETTINGS_HAPTIC),
                                      enabled ? 1 : 0);
}

void SettingsPanel::SetActivePrivacyAndRestorePurchaseButtons(bool isActive) {
    if (privacyPolicyButton) privacyPolicyButton->SetActive(isActive);
}

} // namespace game
