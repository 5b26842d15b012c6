/*
 * Subscribes to the toggle on the same object on enable and forwards each change to the subclass;
 * disabling undoes both.
 */
#include "game/services/subscription/ToggleEffect.h"

namespace game {

void ToggleEffect::OnEnable() {
    toggle_ = GetComponent<engine::Toggle>();
    if (!toggle_) return;
    valueChanged_ = engine::ScopedSubscription(toggle_->ValueChanged(),
                                               [this](bool isOn) { OnValueChanged(isOn); });
}

void ToggleEffect::OnDisable() {
    valueChanged_.Disconnect();
    toggle_.Reset();
}

} // namespace game
