#include "game/services/tracking/UIClickEventsTracker.h"

#include "engine/assets/ComponentRegistry.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(UIClickEventsTracker);

void UIClickEventsTracker::OnEnable() {
    if (subscription_) return;
    subscription_ =
        onUIElementClicked.Subscribe([this](const std::string& name) { OnUIElementClicked(name); });
}

void UIClickEventsTracker::OnDisable() {
    StopListening();
}

void UIClickEventsTracker::OnDestroy() {
    StopListening();
}

void UIClickEventsTracker::StopListening() {
    if (!subscription_) return;
    onUIElementClicked.Unsubscribe(*subscription_);
    subscription_.reset();
}

void UIClickEventsTracker::OnUIElementClicked(const std::string& name) const {
    if (!enable) return;
    if (auto firebase = services::Pellmor::Service<services::IFirebaseAnalyticsService>()) {
        firebase->SendCustom(name);
    }
}

} // namespace game
