#pragma once

#include "engine/web/WebRequests.h"
#include "engine/ui/Text.h"
#include "engine/util/Event.h"
#include "game/services/subscription/SubscriptionPage.h"
#include "services/purchases/IapProduct.h"
#include "services/purchases/PurchaseInfo.h"

#include <string>

namespace game {

/// The paywall's last page: the offer's texts with the store's price, a close button, and a
/// trigger button that checks the connection and buys the subscription. A tap while one is
/// being handled is ignored.
class SubscriptionPurchasePage : public SubscriptionPage {
public:
    const engine::Ref<engine::Button>& CloseButton() const { return closeButton; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        SubscriptionPage::DescribeFields(fields);
        fields.Add("closeButton", &SubscriptionPurchasePage::closeButton)
            .Add("tryXDaysFreeText", &SubscriptionPurchasePage::tryXDaysFreeText)
            .Add("weeklyBillingText", &SubscriptionPurchasePage::weeklyBillingText)
            .Add("firstStringKey", &SubscriptionPurchasePage::firstStringKey)
            .Add("lastStringKey", &SubscriptionPurchasePage::lastStringKey);
    }

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> tryXDaysFreeText;
    engine::Ref<engine::Text> weeklyBillingText;
    std::string firstStringKey;
    std::string lastStringKey;

protected:
    /// After the base: the texts of the offer.
    void OnSpawn() override;
    void OnTriggerButtonClicked() override;
    void OnDestroy() override;

private:
    /// Checks the connection, then buys.
    void PurchaseRoutine();
    void OnProbeAnswered(const engine::WebResponse& response);
    void OnPurchased();

    services::IapProduct referenceIapProduct_;
    bool isClickedTriggerButton_ = false;
    engine::ScopedSubscription purchased_;
};

} // namespace game
