#pragma once

#include "game/levels/mechanics/drag/Drag.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Collider;
} // namespace engine

namespace game {

/// The base of the drag puzzles with rules of their own: the level wires its items itself and
/// judges every drop in its own callbacks. It holds the steps those callbacks share.
class BespokeDragLevel : public KitLevel {
protected:
    using Drags = std::vector<engine::Ref<game::Drag>>;

    /// The target collider `item` touches now; null when it touches none.
    static engine::Ref<engine::Collider> Touched(const MechanicBase& item);
    /// The name of the target `item` touches; empty when it touches none.
    static std::string_view TouchedName(const MechanicBase& item);
    /// `item` touches the target named `name` now.
    static bool Touches(const MechanicBase& item, std::string_view name);

    /// `method` of this level for item `index`, held weakly.
    template <class Level> Action BindIndex(void (Level::*method)(std::size_t), std::size_t index) {
        return WeakAction(static_cast<Level&>(*this),
                          [method, index](Level& level) { (level.*method)(index); });
    }
    /// `steps` after `seconds`; nothing once the level is gone, so `steps` may use the level.
    template <class Steps> void Later(float seconds, Steps steps) {
        Delay(WeakAction(*this, [steps = std::move(steps)](BespokeDragLevel&) { steps(); }),
              seconds);
    }

    /// While `item` is held its visual stands at `scale` on every axis; released, at 1.
    void ScaleWhileHeld(const engine::Ref<game::Drag>& item, float scale);
    /// The item's visual back on its object's origin, undoing the lift of the press.
    static void ResetVisual(const game::Drag& item);
    /// The item back where it stood at initialisation, its visual on its origin, without the
    /// wavy scale of the standard return.
    static void ToStart(const game::Drag& item);
    /// The item's object moved onto `target`'s position, its visual on its origin.
    static void PlaceOn(const game::Drag& item, const engine::Component& target);
    /// `Skeleton_0` (or `skeleton`) to animation `index`, once, mixed.
    static void SwitchTo(const engine::Ref<engine::Skeleton>& skeleton, int index,
                         kit::Loop loop = kit::Loop::No);
};

} // namespace game
