// Stands in for the settings drop-down panel with the least its callers need for now.
#include "game/services/settings/SettingsPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SettingsPanel);

void SettingsPanel::SetActivePrivacyAndRestorePurchaseButtons(bool isActive) {
    if (privacyPolicyButton) privacyPolicyButton->SetActive(isActive);
}

} // namespace game
