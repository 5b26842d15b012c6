#pragma once

#include "engine/tween/TweenId.h"
#include "engine/ui/Image.h"

namespace game {

/// The busy spinner of the purchase screens: the icon turns -20 degrees about the view axis
/// every 0.1 s, linear and without end, each turn adding to the last.
class LoadingIconSpin {
public:
    LoadingIconSpin() = delete;

    /// Starts the spin, its tween tagged with `id`.
    static void Start(const engine::Ref<engine::Image>& icon, const engine::TweenId& id);
    /// Kills the tweens tagged with `id` and turns the icon back to no rotation.
    static void Stop(const engine::Ref<engine::Image>& icon, const engine::TweenId& id);
};

} // namespace game
