#include "engine/sprites/SpriteMask.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SortingLayers.h"
#include "engine/sprites/SpriteRenderer.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(SpriteMask);

// Out of line, so that any use of the type links this file and its registration.
SpriteMask::~SpriteMask() = default;

void SpriteMask::SetFrontBound(std::string layer, int order) {
    frontLayer_ = std::move(layer);
    frontOrder_ = order;
}

void SpriteMask::SetBackBound(std::string layer, int order) {
    backLayer_ = std::move(layer);
    backOrder_ = order;
}

bool SpriteMask::Covers(Vector2 worldPoint) const {
    return IsLive() && sprite_.Covers(*GetTransform(), worldPoint);
}

bool SpriteMask::Affects(const SpriteRenderer& renderer) const {
    if (!customRange_) return true;
    auto key = renderer.SortingKey();
    return SortingLayers::Key(backLayer_, backOrder_) < key &&
           key <= SortingLayers::Key(frontLayer_, frontOrder_);
}

} // namespace engine
