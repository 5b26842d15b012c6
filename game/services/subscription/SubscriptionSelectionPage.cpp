/*
 * Ties the page's serialized toggles to a light haptic: spawning subscribes to each assigned
 * toggle's event, and destruction drops those subscriptions, so the handlers last no longer than
 * the spawned page.
 */
#include "game/services/subscription/SubscriptionSelectionPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/services/settings/SettingsPanel.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SubscriptionSelectionPage);

void SubscriptionSelectionPage::OnSpawn() {
    SubscriptionPage::OnSpawn();
    // Emptied first so that a repeated spawn replaces the subscriptions instead of doubling the
    // haptic.
    toggleSubscriptions_.clear();
    for (const auto& toggle : toggles) {
        if (!toggle) continue;
        toggleSubscriptions_.emplace_back(
            toggle->onValueChangedWithEventId, [](bool isOn, const std::string&) {
                if (isOn) SettingsPanel::TryVibrate(services::VibrationType::Light);
            });
    }
}

void SubscriptionSelectionPage::OnDestroyed() {
    if (enableBounceEffectOnNextButton) Kill();
    toggleSubscriptions_.clear();
}

void SubscriptionSelectionPage::CatchToggles() {
    toggles = GetSceneObject()->GetComponentsInChildren<SubscriptionToggle>(true);
}

} // namespace game
