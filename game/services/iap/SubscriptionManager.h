#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"
#include "game/services/subscription/SubscriptionConfig.h"

#include <memory>

namespace game {

class IAPManager;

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
    /// Buys the IAP manager's subscription product.
    void Purchase();

    /// Raised when the paywall closes.
    engine::Event<> onSubscriptionPanelClosed;
    /// Makes the daily reward due again at once (tester devices).
    bool overrideTargetTimeForTesters = false;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("overrideTargetTimeForTesters",
                   &SubscriptionManager::overrideTargetTimeForTesters);
    }

private:
    engine::Ref<game::IAPManager> iapManager_;
};

} // namespace game
