#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

/// The running tweens of a live-event panel that grows in from one point and shrinks back to
/// it. Each open and close kills the tweens still running.
class PanelPopTweens {
public:
    static constexpr float kHiddenScale = 0.01f;
    static constexpr float kSeconds = 0.5f;

    /// Puts `transform` at `from` with scale 0.01, then moves it to `to` and grows it to 1.
    void Open(const engine::Ref<engine::Transform>& transform, engine::Vector3 from,
              engine::Vector3 to);
    /// Moves `transform` to `to` and shrinks it to 0.01; `onClosed` runs when the shrink ends.
    void Close(const engine::Ref<engine::Transform>& transform, engine::Vector3 to,
               std::function<void()> onClosed);
    /// Kills the running tweens.
    void Clear();

    const std::vector<engine::Tween>& Running() const { return tweens_; }

private:
    void TweenTo(const engine::Ref<engine::Transform>& transform, engine::Vector3 position,
                 float scale);

    std::vector<engine::Tween> tweens_;
};

} // namespace game
