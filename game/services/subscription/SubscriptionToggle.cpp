/*
 * Listens to the base toggle's own change event between enable and disable, and raises each change
 * again with the toggle's event id added.
 */
#include "game/services/subscription/SubscriptionToggle.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SubscriptionToggle);

void SubscriptionToggle::OnEnable() {
    engine::Toggle::OnEnable();
    forwardValue_ = engine::ScopedSubscription(
        ValueChanged(), [this](bool isOn) { onValueChangedWithEventId.Raise(isOn, eventId_); });
}

void SubscriptionToggle::OnDisable() {
    forwardValue_.Disconnect();
    engine::Toggle::OnDisable();
}

} // namespace game
