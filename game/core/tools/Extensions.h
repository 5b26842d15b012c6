#pragma once

#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace game::Scripts {

/// Frame-by-frame scale and fade routines. Each remembers its start value, then every frame
/// moves the value by the share of `duration` that game time has covered and waits a frame;
/// once the share has reached 1 it sets the exact end value. A duration of 0 or less reaches the
/// end after the first frame. A routine whose object is destroyed ends quietly. Run them on any
/// routine owner (a component, `Start`).
class Extensions {
public:
    Extensions() = delete;

    /// The local scale from its start value to (1, 1, 1) over `duration` seconds.
    static engine::Routine ScaleIn(const engine::Ref<engine::Transform>& transform, float duration);
    /// The local scale to (0, 0, 0).
    static engine::Routine ScaleOut(const engine::Ref<engine::Transform>& transform,
                                    float duration);
    /// The image colour to the same red, green and blue at alpha 1.
    static engine::Routine FadeIn(const engine::Ref<engine::Image>& image, float duration);
    /// The image colour toward alpha 0.
    static engine::Routine FadeOut(const engine::Ref<engine::Image>& image, float duration);

    /// Starts a routine on the shared routine host that survives scene loads.
    static engine::RoutineHandle Start(engine::Routine routine);
    static void Stop(const engine::RoutineHandle& handle);
};

} // namespace game::Scripts
