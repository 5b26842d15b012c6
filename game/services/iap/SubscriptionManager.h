#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"
#include "game/services/subscription/SubscriptionConfig.h"

#include <memory>

namespace game {

class IAPManager;
class SubscriptionPanel;
class SubscriptionDailyRewardController;

/// What the rest of the game asks about the subscription: the switch, ownership, the paywall
/// and the daily subscriber reward. Nothing in the game opens the paywall or starts the daily
/// reward yet; both wait for a caller.
class SubscriptionManager : public engine::Component {
public:
    /// Takes the IAP manager from the root's static instance.
    void Init();
    const SubscriptionConfig& GetConfig() const;
    bool IsSubscriptionEnabled() const { return GetConfig().subscriptionEnabled; }
    /// The inventory holds the configured product's item.
    bool HasSubscriptionPurchased() const;
    /// Opens the paywall and hides the banner while the subscription is offered and not owned.
    void TryShow(bool directlyOpenLastPage);
    /// Buys the IAP manager's subscription product.
    void Purchase();
    /// The UI root's paywall, fetched and kept.
    engine::Ref<game::SubscriptionPanel> GetSubscriptionPanel();
    /// The first daily-reward controller below this object, fetched and kept.
    engine::Ref<game::SubscriptionDailyRewardController> GetSubscriptionDailyRewardedController();
    /// Starts the fetched daily-reward controller.
    void InitializeDailyRewardController();

    /// Raised when the paywall closes.
    engine::Event<> onSubscriptionPanelClosed;
    /// Makes the daily reward due again at once (tester devices).
    bool overrideTargetTimeForTesters = false;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("overrideTargetTimeForTesters",
                   &SubscriptionManager::overrideTargetTimeForTesters);
    }

protected:
    void OnDestroy() override {
        subscriptionPanel_.Reset();
        subscriptionDailyRewardController_.Reset();
        iapManager_.Reset();
    }

private:
    engine::Ref<game::SubscriptionPanel> subscriptionPanel_;
    engine::Ref<game::SubscriptionDailyRewardController> subscriptionDailyRewardController_;
    engine::Ref<game::IAPManager> iapManager_;
};

} // namespace game
