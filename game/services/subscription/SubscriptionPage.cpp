/*
 * Adds a trigger button and show analytics to a page. A click reaches OnTriggerButtonClicked,
 * which by default vibrates and raises OnTrigger; the panel listens to that event to advance the
 * flow.
 */
#include "game/services/subscription/SubscriptionPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/ButtonClickBinding.h"
#include "engine/ui/Image.h"
#include "game/services/settings/SettingsPanel.h"
#include "game/services/subscription/EventExtension.h"
#include "game/services/subscription/SubscriptionPlayerData.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SubscriptionPage);

void SubscriptionPage::OnSpawn() {
    Page::OnSpawn();
    // Taken once at spawn and kept for the page's later events. The first page of a first opening
    // sends "subscription_fs_page_0_show".
    sessionTag_ = SubscriptionPlayerData::IsFirstSession() ? "fs" : "ss";
    EventExtension::SendFireBaseEvent("subscription_" + sessionTag_ + "_page_" +
                                      std::to_string(Index()) + "_show");
    if (enableBounceEffectOnNextButton && triggerButton) {
        PerformHeartBeatEffect(triggerButton->GetTransform());
    }
    if (enableTriggerButtonImage && triggerButton) {
        if (auto image = triggerButton->GetComponent<engine::Image>()) image->SetAlpha(0.f);
    }
}

void SubscriptionPage::OnTriggerButtonClicked() {
    SettingsPanel::TryVibrate(services::VibrationType::Medium);
    RaiseTrigger();
}

void SubscriptionPage::RaiseTrigger() {
    // The panel's handler destroys this page during the raise, so callers make this their last
    // step.
    OnTrigger.Raise(Self<SubscriptionPage>());
}

void SubscriptionPage::OnEnable() {
    // The bound method is virtual, so a click on a derived page runs its override.
    engine::BindButtonClick(triggerButton, clickToken_, *this,
                            &SubscriptionPage::OnTriggerButtonClicked, true);
}

void SubscriptionPage::OnDisable() {
    // The token filled in by OnEnable identifies the binding to remove.
    engine::BindButtonClick(triggerButton, clickToken_, *this,
                            &SubscriptionPage::OnTriggerButtonClicked, false);
}

} // namespace game
