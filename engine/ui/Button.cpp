#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    for (const auto& call : onClick_) call.Invoke();
    clicked_.Raise();
}

} // namespace engine
