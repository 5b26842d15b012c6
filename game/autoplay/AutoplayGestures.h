#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <vector>

namespace engine {
class Component;
} // namespace engine

namespace game {

/// The autoplayer's finger: gestures made of injected pointer events on the primary finger,
/// each event followed by one engine step of `kStepSeconds`, so every event meets a physics
/// step and the triggers it causes are reported before the next one. Points are world points,
/// turned into screen points the way the `anchor` component is seen as the gesture starts:
/// through its canvas's camera (the screen overlay for an overlay canvas), else through the
/// main camera. The anchor is not read again, so it may be released during the gesture.
class AutoplayGestures {
public:
    /// Seconds of simulated time after each pointer event: one physics step.
    static constexpr float kStepSeconds = 0.02f;
    /// World units between two moves of a gesture: a path is walked in steps this long so no
    /// target of a few dozen units is jumped over.
    static constexpr float kStepLength = 12.f;
    /// World units between two moves of a drag: shorter than a dragged item's touching part
    /// (40 across), so its box overlaps itself from one step to the next and meets every target
    /// on the way.
    static constexpr float kDragStepLength = 24.f;
    /// World units between two moves of a scrub: one brush width of a scratch card per step. A
    /// card erases along the whole segment between two pointer positions, so a scrub may move
    /// this much faster than a drag without leaving a gap.
    static constexpr float kScrubStepLength = 40.f;
    /// Moves a gesture makes along one path segment at most, whatever its length.
    static constexpr int kMaxStepsPerSegment = 400;

    /// Press and release on `at`.
    static void Tap(const engine::Component& anchor, engine::Vector3 at);
    /// Press on `at`, held there for `seconds`, then release.
    static void Hold(const engine::Component& anchor, engine::Vector3 at, float seconds);
    /// Picks the draggable `item` where it stands and moves it so that its touching part
    /// (child 0, which carries the trigger; the item itself without children) follows `path`,
    /// then releases. The lift the item makes when pressed is measured after the press, so the
    /// part lands on the path's points whatever the lift.
    static void Drag(const engine::Component& item, const std::vector<engine::Vector3>& path);
    /// Press on the first point, moves through the others, release on the last.
    static void Stroke(const engine::Component& anchor, const std::vector<engine::Vector3>& path);
    /// One press that walks the path out and back `passes` times, then releases; when `done` is
    /// given, the finger lifts as soon as it answers true after a move, as a player's does once
    /// the cover is gone.
    static void Scrub(const engine::Component& anchor, const std::vector<engine::Vector3>& path,
                      int passes, const std::function<bool()>& done = {});

    /// The screen point of `world` as `anchor` is seen.
    static engine::Vector2 ScreenPoint(const engine::Component& anchor, engine::Vector3 world);
    /// `path` with points added between its points, at most `stepLength` apart (the first
    /// point not repeated).
    static std::vector<engine::Vector3> Densify(const std::vector<engine::Vector3>& path,
                                                float stepLength = kStepLength);
};

} // namespace game
