#pragma once

#include "engine/object/Ref.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game::kit {

/// Shows a cover only inside sprite masks: every sprite renderer under `cover`'s object that is
/// live now (the cover's own and the scratch surface an eraser attached to it included) becomes
/// visible only inside masks, with `sortingOrder`. A missing cover does nothing.
void MaskCover(const engine::Ref<engine::SpriteRenderer>& cover, int sortingOrder);

} // namespace game::kit
