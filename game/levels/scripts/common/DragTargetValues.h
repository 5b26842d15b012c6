#pragma once

#include "engine/object/Ref.h"

#include <cstdint>

namespace engine {
class SceneObject;
class Skeleton;
} // namespace engine

namespace game {

/// Where a swap tile belongs and what it plays there: its target slot, the skeleton that plays
/// its animation and that animation's index. A value, copied as one.
struct DragTargetValues {
    engine::Ref<engine::SceneObject> targetPassiveTrigger;
    engine::Ref<engine::Skeleton> skeleton;
    std::int32_t skeletonIndex = 0;
};

} // namespace game
