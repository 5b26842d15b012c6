#include "game/core/ui/CustomRaycaster.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CustomRaycaster);

void CustomRaycaster::OnPointerClick(engine::PointerEventData&) {
    if (_OnPointerClick) _OnPointerClick();
}

void CustomRaycaster::OnPointerDown(engine::PointerEventData&) {
    if (_OnPointerDown) _OnPointerDown();
}

void CustomRaycaster::OnPointerUp(engine::PointerEventData&) {
    if (_OnPointerUp) _OnPointerUp();
}

} // namespace game
