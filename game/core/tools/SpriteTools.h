#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

/// Fades of sprite covers. Both fades make the sprite white (its red, green and blue are
/// overwritten) and activate its object; a missing sprite writes an error line and gets an
/// empty handle.
class SpriteTools {
public:
    SpriteTools() = delete;

    /// White at alpha 0, object on, then alpha to 1 over `duration` seconds.
    static engine::Tween DoFadeIn(const engine::Ref<engine::SpriteRenderer>& cover,
                                  float duration = 1.f);
    /// White at alpha 1, object on, then alpha to 0 over `duration` seconds; the object stays
    /// on at alpha 0.
    static engine::Tween DoFadeOut(const engine::Ref<engine::SpriteRenderer>& cover,
                                   float duration = 1.f);

private:
    static engine::Tween Fade(const engine::Ref<engine::SpriteRenderer>& cover, float from,
                              float to, float duration);
};

} // namespace game
