#include "game/services/subscription/SubscriptionToggle.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SubscriptionToggle);

void SubscriptionToggle::OnEnable() {
    engine::Toggle::OnEnable();
    ValueChanged().Unsubscribe(valueToken_);
    valueToken_ = ValueChanged().Subscribe(
        [this](bool isOn) { onValueChangedWithEventId.Raise(isOn, eventId_); });
}

void SubscriptionToggle::OnDisable() {
    ValueChanged().Unsubscribe(valueToken_);
    valueToken_ = 0;
    engine::Toggle::OnDisable();
}

} // namespace game
