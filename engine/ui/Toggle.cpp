#include "engine/ui/Toggle.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool isOn) {
    if (isOn_ == isOn) return;
    isOn_ = isOn;
    valueChanged_.Raise(isOn);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

} // namespace engine
