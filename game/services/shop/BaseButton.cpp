/*
 * Shared plumbing for the shop's scene buttons. The click binding comes and goes as the component
 * is enabled and disabled, while the purchase handlers stay connected until destruction.
 */
#include "game/services/shop/BaseButton.h"

#include "engine/ui/ButtonClickBinding.h"
#include "services/purchases/Tradwin.h"

#include <utility>

namespace game {

void BaseButton::ToggleEvents(bool isToggled) {
    engine::BindButtonClick(Button(), clickToken_, *this, &BaseButton::Click, isToggled);
}

void BaseButton::FollowPurchases(std::function<void(const services::PurchaseInfo&)> purchased,
                                 std::function<void()> restored,
                                 std::function<void(const services::IapProduct&)> expired) {
    using services::Tradwin;
    // Dropping the earlier subscriptions first keeps a repeated call from running two sets of
    // handlers for one purchase.
    purchaseEvents_.clear();
    purchaseEvents_.emplace_back(
        Tradwin::Purchased(), [purchased = std::move(purchased)](const services::PurchaseInfo& info,
                                                                 bool, bool) { purchased(info); });
    purchaseEvents_.emplace_back(Tradwin::RestoreSuccess(), std::move(restored));
    purchaseEvents_.emplace_back(Tradwin::Expired(), std::move(expired));
}

void BaseButton::OnDestroy() {
    // The call is virtual, so a derived override releases its extra subscriptions here too.
    ToggleEvents(false);
    purchaseEvents_.clear();
}

engine::Ref<engine::Button> BaseButton::Button() {
    if (!button_) button_ = GetComponent<engine::Button>();
    return button_;
}

} // namespace game
