#include "engine/sprites/SpriteRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SortingLayers.h"
#include "engine/sprites/SpriteMask.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(SpriteRenderer);

// Out of line, so that any use of the type links this file and its registration.
SpriteRenderer::~SpriteRenderer() = default;

std::pair<int, int> SpriteRenderer::SortingKey() const {
    return SortingLayers::Key(sortingLayer_, sortingOrder_);
}

bool SpriteRenderer::IsVisibleAt(Vector2 worldPoint) const {
    if (!IsLive() || color_.a <= 0.f || !sprite_.Covers(*GetTransform(), worldPoint)) return false;
    if (maskInteraction_ == SpriteMaskInteraction::None) return true;
    bool masked = false;
    for (const auto& mask : SceneObject::FindObjectsOfType<SpriteMask>()) {
        if (mask->Affects(*this) && mask->Covers(worldPoint)) {
            masked = true;
            break;
        }
    }
    return masked == (maskInteraction_ == SpriteMaskInteraction::VisibleInsideMask);
}

} // namespace engine
