#pragma once

#include "engine/object/Component.h"
#include "engine/ui/Button.h"
#include "engine/util/Event.h"
#include "services/purchases/IapProduct.h"
#include "services/purchases/PurchaseInfo.h"

#include <functional>
#include <vector>

namespace game {

/// A scene button of the shop family: `Initialize` once it exists, its click (and whatever
/// events a kind adds) followed while it is enabled; the purchase module's events, for the kinds
/// that follow them, from creation until it is destroyed.
class BaseButton : public engine::Component {
public:
    virtual void Initialize() {}
    /// Connects or disconnects `Click` on the button's click.
    virtual void ToggleEvents(bool isToggled);
    virtual void Click() {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

protected:
    /// The engine button on this object, looked up on first use.
    engine::Ref<engine::Button> Button();
    /// Follows the purchase module's purchases, restores and expiries, replacing any earlier
    /// handlers, until the button is destroyed. A hidden button is disabled, yet an expiry of
    /// its product has to show it again.
    void FollowPurchases(std::function<void(const services::PurchaseInfo&)> purchased,
                         std::function<void()> restored,
                         std::function<void(const services::IapProduct&)> expired);

    void OnCreate() override { Initialize(); }
    void OnEnable() override { ToggleEvents(true); }
    void OnDisable() override { ToggleEvents(false); }
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> button_;
    engine::SubscriptionToken clickToken_ = 0;
    std::vector<engine::ScopedSubscription> purchaseEvents_;
};

} // namespace game
