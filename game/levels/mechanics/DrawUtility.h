#pragma once

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/levels/mechanics/MechanicBase.h"

#include <vector>

namespace engine {
class Camera;
class Collider;
class LineRenderer;
} // namespace engine

namespace game {

/// The draw mechanic: the player draws a line through the level's targets in one stroke.
///
/// Two things run side by side. The line follows the primary pointer every frame on its own
/// (it is only a trace: it never judges anything). The pen, this mechanic's `MechanicExtras`,
/// follows the game's global pointer events with a trigger collider and counts the targets it
/// touches during one stroke; the release judges the stroke. A stroke must touch exactly the
/// required number of targets: fewer or more does not count, and every release starts over.
///
/// The mechanic never reaches a complete state of its own: after the level completes, the pen
/// keeps following the finger and the line keeps collecting points until the level is
/// released; the level's complete flag stops a second completion.
class DrawUtility : public MechanicBase {
public:
    /// The line is cleared when it holds this many points, so a long stroke never grows it
    /// without bound.
    static constexpr int kMaxLinePoints = 700;
    static constexpr float kDefaultMinDistance = 0.1f;

    /// The default mode: every target the pen touches is switched off and raises the level's
    /// step counter; a release with exactly `countToComplete` steps completes the level
    /// (`CompleteLevelDefault`) after `durationToComplete` seconds, then runs
    /// `onCompleteAdditional` (may be empty).
    void InitializeForDefault(const engine::Ref<game::GameManager>& gameManager,
                              int countToComplete, Action onCompleteAdditional,
                              float durationToComplete);
    /// As the default mode, but reaching the count runs `onComplete` alone: the level decides
    /// what a finished drawing means.
    void InitializeCustomComplete(const engine::Ref<game::GameManager>& gameManager,
                                  int countToComplete, Action onComplete);
    /// The target mode: only the colliders of `targetPassiveTriggers` count, by this mechanic
    /// alone (the level's step counter is not used); a release after a stroke that touched
    /// exactly `targetCount` of them runs `targetAction`. No animation, no hints, no completion.
    /// The list must not be empty; an empty one is logged and never completes a stroke.
    void
    InitializeForTargetTrigger(const engine::Ref<game::GameManager>& gameManager,
                               std::vector<engine::Ref<engine::Collider>> targetPassiveTriggers,
                               int targetCount, Action targetAction);

    /// The counter action of the default mode; nothing when the level is already complete.
    /// Leaves the level's targets switched off: the release that judged the stroke switches
    /// them on again.
    void CompleteLevelDefault();

    /// The line renderer and the pen's object on or off.
    void Revive(bool isRevive) override;
    MechanicType GetMechanicType() const override { return MechanicType::Draw; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        MechanicBase::DescribeFields(fields);
        fields.Add("_lineCamera", &DrawUtility::_lineCamera)
            .Add("_line", &DrawUtility::_line)
            .Add("_minDistance", &DrawUtility::_minDistance);
    }

    /// Turns the pointer into world points; replaced by the level manager's draw camera at
    /// initialisation. Without one no points are added.
    engine::Ref<engine::Camera> _lineCamera;
    /// The drawn line; when the asset leaves it empty, the first line renderer among this
    /// mechanic's children, else the first one in the scene, taken at creation.
    engine::Ref<engine::LineRenderer> _line;
    /// World units: a new point is added only farther than this from the previous one.
    float _minDistance = kDefaultMinDistance;
    Action _onCompleteAdditional;
    /// Seconds before the next-level panel in the default mode.
    float _durationToComplete = 0.f;
    std::vector<engine::Ref<engine::Collider>> _targetPassiveTriggers;
    /// Targets touched in the current stroke, in touch order (target mode).
    std::vector<engine::Ref<engine::Collider>> _triggeredPassiveTriggers;
    Action _targetAction;
    int _targetCount = 0;
    int _currentCount = 0;
    /// The last point added to the line; the mechanic's own position until the first point.
    engine::Vector3 _previousPosition;

protected:
    /// Finds the line when the asset gave none.
    void OnCreate() override;
    /// Clears the line, then restarts it as at start.
    void OnEnable() override;
    void OnStart() override;
    /// The line follows the primary pointer while it is held and is cleared on release.
    void OnFrame() override;

private:
    /// The mechanic's common start: base initialisation, the draw camera, the pen's pointer
    /// actions with `onPenUp` as the release, the line hidden until the next frame.
    void InitializePen(const engine::Ref<game::GameManager>& gameManager, Action onPenUp);
    /// The default and custom modes' counting of targets through the level's step counter.
    void InitializeStrokeCounting(const engine::Ref<game::GameManager>& gameManager,
                                  int countToComplete, Action counterAction);
    /// The pen jumps to the pointer and its collider turns on.
    void OnPenDown();
    /// Judges the stroke by the level's counter and starts the next one.
    void OnPenUpForCounter();
    void OnTriggerEnterForCounter();
    void OnPenUpForTarget();
    void OnSpecialTriggerEnter();
    /// One point on the line, the previous point at the mechanic's position.
    void RestartLine();
    void AddPointerPoint();
    void SetLevelPassiveTriggersActive(bool isActive);
    void SetPenColliderEnabled(bool isEnabled);
    engine::Routine ShowLineNextFrame();
};

} // namespace game
