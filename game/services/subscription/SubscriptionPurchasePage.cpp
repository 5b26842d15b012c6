/*
 * Shows the offer with its price and runs the purchase. A tap sends a connectivity probe; a good
 * answer subscribes to purchase events and starts the purchase through the subscription manager,
 * and a purchase event then raises the page's trigger, on which the panel closes. A failed probe
 * only re-enables the button.
 */
#include "game/services/subscription/SubscriptionPurchasePage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/services/iap/SubscriptionManager.h"
#include "game/services/settings/SettingsPanel.h"
#include "game/services/subscription/EventExtension.h"
#include "game/services/subscription/SubscriptionConfig.h"
#include "game/services/subscription/TextFormat.h"
#include "services/purchases/Tradwin.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SubscriptionPurchasePage);

void SubscriptionPurchasePage::OnSpawn() {
    SubscriptionPage::OnSpawn();
    referenceIapProduct_ = SubscriptionConfig::Instance()->subscriptionProduct;
    // This text doubles as the template for the billing line, so it must be read before the
    // translation overwrites it. A template "{0} per week" with price "$4.99" gives "$4.99 per
    // week", followed by a space and the translated ending.
    const std::string sceneText = tryXDaysFreeText ? tryXDaysFreeText->GetText() : std::string();
    if (tryXDaysFreeText) {
        tryXDaysFreeText->SetText(LocalizationManagerFV::GetTranslationByKey(firstStringKey));
    }
    if (weeklyBillingText) {
        weeklyBillingText->SetText(
            FormatFirstArgument(
                sceneText, referenceIapProduct_.Metadata().LocalizedPriceString()) +
            " " + LocalizationManagerFV::GetTranslationByKey(lastStringKey));
    }
}

void SubscriptionPurchasePage::OnTriggerButtonClicked() {
    // Blocks further taps from the first one until the probe's answer has been handled, so one
    // probe runs at a time.
    if (isClickedTriggerButton_) return;
    isClickedTriggerButton_ = true;
    PurchaseRoutine();
}

void SubscriptionPurchasePage::PurchaseRoutine() {
    engine::EngineLog::Log("Checking internet connection...");
    engine::WebRequests::Send(
        {.url = SubscriptionConfig::Instance()->connectivityProbeUrl},
        WeakHandler(*this, [](SubscriptionPurchasePage& page, const engine::WebResponse& response) {
            page.OnProbeAnswered(response);
        }));
}

void SubscriptionPurchasePage::OnProbeAnswered(const engine::WebResponse& response) {
    SettingsPanel::TryVibrate(services::VibrationType::Medium);
    if (!response.Ok()) {
        engine::EngineLog::Log("Has not internet connection");
        // Without this reset the button would stay dead after a failed probe.
        isClickedTriggerButton_ = false;
        return;
    }
    engine::EngineLog::Log("Has internet connection");
    // Connected before Purchase, so a result raised during that call is not missed. The single
    // member holds one subscription, and a later attempt replaces it.
    purchased_ = engine::ScopedSubscription(
        services::Tradwin::Purchased(),
        [this](const services::PurchaseInfo&, bool, bool) { OnPurchased(); });
    EventExtension::SendFireBaseEvent("subscription_" + SessionTag() + "_vippage_click");
    const auto& root = GameManager::Instance;
    if (root && root->subscriptionManager) root->subscriptionManager->Purchase();
    // Released once the purchase has been requested, not when it completes, so the user can try
    // again after cancelling.
    isClickedTriggerButton_ = false;
}

void SubscriptionPurchasePage::OnPurchased() {
    // Disconnects first, so a further purchase event cannot report completion or raise the trigger
    // twice.
    purchased_.Disconnect();
    EventExtension::SendFireBaseEvent("subscription_" + SessionTag() + "_vippage_complete");
    RaiseTrigger();
}

void SubscriptionPurchasePage::OnDestroy() {
    // The purchase handler captures this page and must not outlive it.
    purchased_.Disconnect();
}

} // namespace game
