// Stands in for the settings drop-down panel with the least its callers need for now.
#include "game/services/settings/SettingsPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/storage/StoredPreferences.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SettingsPanel);

void SettingsPanel::SetActivePrivacyAndRestorePurchaseButtons(bool isActive) {
    if (privacyPolicyButton) privacyPolicyButton->SetActive(isActive);
}

bool SettingsPanel::IsHapticEnabled() {
    return engine::StoredPreferences::GetInt("SETTINGS_HAPTIC", 1) == 1;
}

} // namespace game
