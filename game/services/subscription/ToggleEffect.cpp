#include "game/services/subscription/ToggleEffect.h"

namespace game {

void ToggleEffect::OnEnable() {
    toggle_ = GetComponent<engine::Toggle>();
    if (!toggle_) return;
    valueToken_ = toggle_->ValueChanged().Subscribe([this](bool isOn) { OnValueChanged(isOn); });
}

void ToggleEffect::OnDisable() {
    if (toggle_) toggle_->ValueChanged().Unsubscribe(valueToken_);
    valueToken_ = 0;
    toggle_.Reset();
}

} // namespace game
