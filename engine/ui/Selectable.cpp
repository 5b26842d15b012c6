#include "engine/ui/Selectable.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsLive() && CanvasGroup::AllowsInteraction(*GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pressed_ = false;
}

} // namespace engine
