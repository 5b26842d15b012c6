#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "game/levels/mechanics/MechanicType.h"

#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class MechanicBase;

/// Animates a hint's hand: along a looping path for draw, drag, x-ray and eraser hints, as a
/// pulse for tap hints. The tweens set no ease, so the tween engine's default applies, and
/// they target the hand's transform, so killing the hand's tweens stops them.
class HintTools {
public:
    /// The mechanic of the last hint shown by mechanic; the tap pulse sits on it. Reset with
    /// the game's static state.
    static engine::Ref<MechanicBase>& CurrentMechanic();

    /// `CurrentMechanic` = `mechanic`, then the animation of its class: `DrawUtility` draws,
    /// `Eraser`, `XRay` and `Drag` drag, `Tap` pulses. No mechanic, or a mechanic of another
    /// class: the hand stays still.
    static void SetAnimation(const engine::Ref<MechanicBase>& mechanic,
                             const engine::Ref<engine::Transform>& hand,
                             const std::vector<engine::Ref<engine::Transform>>& locations);
    /// The same by kind, for hands without a mechanic (the tutorials); `CurrentMechanic` is
    /// left as it is. A value outside the kinds leaves the hand still.
    static void SetAnimation(MechanicType type, const engine::Ref<engine::Transform>& hand,
                             const std::vector<engine::Ref<engine::Transform>>& locations);

    /// The hand on the first point, then the looping path (`AddLoop`).
    static void SetForDraw(const engine::Ref<engine::Transform>& hand,
                           const std::vector<engine::Vector3>& path);
    static void SetForDrag(const engine::Ref<engine::Transform>& hand,
                           const std::vector<engine::Vector3>& path);
    /// The hand on `CurrentMechanic` when one is set, else on the first point; then its scale
    /// pulses to 0.75 and back every 0.5 s, forever.
    static void SetForTap(const engine::Ref<engine::Transform>& hand,
                          const std::vector<engine::Vector3>& path);
    /// A Catmull-Rom path tween of the hand through the world points `path` (taken into its
    /// parent's space), resolution 10, one pass lasting `PathSeconds(path.size())`, restarting
    /// forever. A one-point path loops with zero length, which the tween engine advances once
    /// per frame.
    static void AddLoop(const engine::Ref<engine::Transform>& hand,
                        const std::vector<engine::Vector3>& path);
    /// Whole seconds of one pass along a path of `pointCount` points: half the count, the
    /// remainder dropped (3 points: 1 s; 4 and 5 points: 2 s).
    static float PathSeconds(std::size_t pointCount);

    /// `DrawUtility` 0, `Eraser` 1, `XRay` 2, `Tap` 3, `Drag` 4; another class or none: 0.
    static int GetMechanicTypeIndex(const engine::Ref<MechanicBase>& mechanic);

private:
    /// The mechanic's kind when it is one of the five mechanic classes.
    static bool KnownType(const engine::Ref<MechanicBase>& mechanic, MechanicType& type);
    static void Animate(MechanicType type, const engine::Ref<engine::Transform>& hand,
                        const std::vector<engine::Vector3>& path);
};

} // namespace game
