/*
 * Passes the click names raised on its own event to Firebase, listening from enable until disable
 * or destruction.
 */
#include "game/services/tracking/UIClickEventsTracker.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/services/subscription/EventExtension.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(UIClickEventsTracker);

void UIClickEventsTracker::OnEnable() {
    subscription_ = engine::ScopedSubscription(
        onUIElementClicked, [this](const std::string& name) { OnUIElementClicked(name); });
}

void UIClickEventsTracker::OnDisable() {
    subscription_.Disconnect();
}

void UIClickEventsTracker::OnDestroy() {
    subscription_.Disconnect();
}

void UIClickEventsTracker::OnUIElementClicked(const std::string& name) const {
    // Tested on each click, so a change to the field takes effect at once without a new
    // subscription.
    if (enable) EventExtension::SendFireBaseEvent(name);
}

} // namespace game
