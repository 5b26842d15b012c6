/*
 * Applies masking and order to the renderers found during the call, so one attached under the
 * cover afterwards is unaffected until this runs again.
 */
#include "game/levels/scripts/common/CoverMasks.h"

#include "engine/object/SceneObject.h"
#include "engine/sprites/SpriteRenderer.h"

namespace game::kit {

void MaskCover(const engine::Ref<engine::SpriteRenderer>& cover, int sortingOrder) {
    if (!cover) return;
    for (const auto& sprite :
         cover->GetSceneObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
        sprite->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
        sprite->SetSortingOrder(sortingOrder);
    }
}

} // namespace game::kit
