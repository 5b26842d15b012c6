#include "engine/ui/CanvasGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

#include <algorithm>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(CanvasGroup);

// Out of line, so that any use of the type links this file and its registration.
CanvasGroup::~CanvasGroup() = default;

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.f, 1.f);
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    return Allows(object, &CanvasGroup::blocksRaycasts_);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    return Allows(object, &CanvasGroup::interactable_);
}

bool CanvasGroup::Allows(const SceneObject& object, bool CanvasGroup::*flag) {
    for (Ref<Transform> at = object.GetTransform(); at; at = at->Parent()) {
        bool lastGroup = false;
        for (const auto& group : at->GetSceneObject()->GetComponents<CanvasGroup>()) {
            if (!group->IsLive()) continue;
            if (!(group.Get()->*flag)) return false;
            lastGroup = lastGroup || group->ignoreParentGroups_;
        }
        if (lastGroup) return true;
    }
    return true;
}

} // namespace engine
