/*
 * Draws a line under the held pointer and judges each stroke by the triggers the pen touched. In
 * counter mode the level counts touches and decides at pen-up; in target mode this class records
 * the touched targets and compares them itself. Either initialiser first goes through
 * InitializePen, which installs the pen actions, and then sets its own trigger handler. The
 * visible line is driven separately by OnFrame, so it plays no part in whether a stroke succeeds.
 */
#include "game/levels/mechanics/DrawUtility.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Waits.h"
#include "engine/sprites/LineRenderer.h"
#include "framework/log/DebugLine.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/mechanics/MechanicExtras.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

QUIMBLY_REGISTER_COMPONENT(DrawUtility);

namespace {

/// Squared world distance under which the previous point still is the mechanic's position.
constexpr float kSamePointSquared = 1e-10f;
constexpr int kDrawSuccessAnimation = 1;

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

std::string NameOf(const engine::Ref<engine::Collider>& collider) {
    return collider ? collider->GetSceneObject()->Name() : std::string("null");
}

} // namespace

void DrawUtility::InitializeForDefault(const engine::Ref<game::GameManager>& gameManager,
                                       int countToComplete, Action onCompleteAdditional,
                                       float durationToComplete) {
    // Both values are stored before counting is set up, because CompleteLevelDefault reads them
    // when the count is reached.
    _onCompleteAdditional = std::move(onCompleteAdditional);
    _durationToComplete = durationToComplete;
    InitializeStrokeCounting(gameManager, countToComplete,
                             WeakAction(*this, &DrawUtility::CompleteLevelDefault));
}

void DrawUtility::InitializeCustomComplete(const engine::Ref<game::GameManager>& gameManager,
                                           int countToComplete, Action onComplete) {
    // The caller's action takes the place of CompleteLevelDefault, so hiding the line, killing the
    // hint and completing the level are left to that action.
    InitializeStrokeCounting(gameManager, countToComplete, std::move(onComplete));
}

void DrawUtility::InitializeForTargetTrigger(
    const engine::Ref<game::GameManager>& gameManager,
    std::vector<engine::Ref<engine::Collider>> targetPassiveTriggers, int targetCount,
    Action targetAction) {
    InitializePen(gameManager, WeakAction(*this, &DrawUtility::OnPenUpForTarget));
    _targetPassiveTriggers = std::move(targetPassiveTriggers);
    // Progress from an earlier set-up is discarded; the list and the count are reset together
    // because they must agree.
    _triggeredPassiveTriggers.clear();
    _targetCount = targetCount;
    _currentCount = 0;
    _targetAction = std::move(targetAction);
    if (MechanicExtras)
        MechanicExtras->SetOnTriggerEnter(WeakAction(*this, &DrawUtility::OnSpecialTriggerEnter));
    const std::string& name = GetSceneObject()->Name();
    if (_targetPassiveTriggers.empty()) {
        // Such a level can never be solved by drawing; say so instead of naming a first target.
        engine::EngineLog::Error(name + " initialized without targets");
        return;
    }
    framework::DebugLine::Log(name + " initialized " + NameOf(_targetPassiveTriggers.front()));
}

void DrawUtility::CompleteLevelDefault() {
    auto level = CurrentLevel();
    // Completion runs once per level: a level already complete ignores a further call, including
    // the additional action.
    if (!level || level->IsLevelComplete()) return;
    if (_line) _line->SetEnabled(false);
    SkeletonTools::Switch(level->Skeleton_0, kDrawSuccessAnimation, false, true);
    if (level->LevelHint) level->LevelHint->KillAll();
    level->CompleteByTime(_durationToComplete);
    if (_onCompleteAdditional) _onCompleteAdditional();
    SetLevelPassiveTriggersActive(false);
}

void DrawUtility::Revive(bool isRevive) {
    // The line and the pen object are switched together, so drawing and touching stop and resume
    // as a pair.
    if (_line) _line->SetEnabled(isRevive);
    if (MechanicExtras) MechanicExtras->GetSceneObject()->SetActive(isRevive);
}

void DrawUtility::OnCreate() {
    // A line that is already assigned is kept. Otherwise the object's own children are searched
    // first, and any line in the scene is the fallback.
    if (_line) return;
    _line = GetSceneObject()->GetComponentInChildren<engine::LineRenderer>();
    if (!_line) _line = engine::SceneObject::FindObjectOfType<engine::LineRenderer>();
}

void DrawUtility::OnEnable() {
    if (_line) {
        _line->Clear();
        _line->GetTransform()->SetLocalScale(engine::Vector3::One());
    }
    // Clear leaves the line without points, so RestartLine must come after it to put back the
    // single starting point that AddPointerPoint replaces.
    RestartLine();
}

void DrawUtility::OnStart() {
    RestartLine();
    if (_line) _line->GetTransform()->SetLocalScale(engine::Vector3::One());
}

void DrawUtility::OnFrame() {
    if (!_line) return;
    if (engine::Input::PointerHeld()) AddPointerPoint();
    // The drawn line disappears on release whether or not the stroke succeeded.
    if (engine::Input::PointerReleasedThisFrame()) _line->Clear();
}

void DrawUtility::InitializePen(const engine::Ref<game::GameManager>& gameManager, Action onPenUp) {
    InitializeForMechanic(gameManager);
    // The manager is dereferenced without a test, so callers must pass one; a missing level
    // manager only leaves the camera empty, and then no points are drawn.
    _lineCamera = gameManager->LevelManager ? gameManager->LevelManager->DrawCamera()
                                            : engine::Ref<engine::Camera>();
    if (MechanicExtras) {
        MechanicExtras->SetPointerActions(
            WeakAction(*this, &DrawUtility::OnPenDown), std::move(onPenUp),
            WeakAction(*MechanicExtras, &MechanicExtras::DoDefaultOnDrag));
    }
    if (!_line) return;
    _line->Clear();
    _line->SetEnabled(false);
    // The line stays disabled until the next frame. The routine is started only for an object
    // active in the hierarchy; otherwise the line remains disabled at this point.
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(ShowLineNextFrame());
}

void DrawUtility::InitializeStrokeCounting(const engine::Ref<game::GameManager>& gameManager,
                                           int countToComplete, Action counterAction) {
    InitializePen(gameManager, WeakAction(*this, &DrawUtility::OnPenUpForCounter));
    if (MechanicExtras)
        MechanicExtras->SetOnTriggerEnter(
            WeakAction(*this, &DrawUtility::OnTriggerEnterForCounter));
    // The level keeps the counter and the action; without a current level the pen still works but
    // nothing is counted.
    if (auto level = CurrentLevel())
        level->SetCounterForComplete(std::move(counterAction), countToComplete);
}

void DrawUtility::OnPenDown() {
    // MechanicExtras needs no test here or in the trigger handlers, since they are installed only
    // through it.
    MechanicExtras->DoDefaultOnPointerDown();
    // Counter mode switches the collider off again at pen-up. Target mode leaves it on and filters
    // by isPointerDown instead.
    SetPenColliderEnabled(true);
}

void DrawUtility::OnPenUpForCounter() {
    if (auto level = CurrentLevel()) {
        // The check must precede the reset, which would otherwise wipe the count being judged.
        // Resetting after every stroke keeps touches from adding up: with 3 needed, a stroke of 2
        // followed by a stroke of 1 does not complete.
        level->CheckCounterForComplete();
        level->ResetCounter();
    }
    // Triggers switched off as they were touched become available to the next stroke.
    SetLevelPassiveTriggersActive(true);
    SetPenColliderEnabled(false);
}

void DrawUtility::OnTriggerEnterForCounter() {
    // Switching the touched trigger off keeps it from being counted again in the same stroke.
    if (MechanicExtras->PassiveTrigger)
        MechanicExtras->PassiveTrigger->GetSceneObject()->SetActive(false);
    if (auto level = CurrentLevel()) level->IncreaseCounter();
}

// The count must match exactly: with a target count of 3, touching A, B and C runs the action,
// while touching two or four targets does not. The order of the touches is not compared.
void DrawUtility::OnPenUpForTarget() {
    const std::string line = "Pointer up " + GetSceneObject()->Name();
    framework::DebugLine::Log(line);
    // Brings back what OnSpecialTriggerEnter switched off, before the stroke is judged and for
    // failed strokes as well.
    for (const auto& target : _triggeredPassiveTriggers) GenericTools::SetActive(target, true);
    auto isTarget = [this](const engine::Ref<engine::Collider>& collider) {
        return std::find(_targetPassiveTriggers.begin(), _targetPassiveTriggers.end(), collider) !=
               _targetPassiveTriggers.end();
    };
    // An empty stroke has no first and last target, so it never completes, whatever the count.
    if (_currentCount == _targetCount && !_triggeredPassiveTriggers.empty() &&
        isTarget(_triggeredPassiveTriggers.front()) && isTarget(_triggeredPassiveTriggers.back())) {
        framework::DebugLine::Log(line);
        if (_targetAction) _targetAction();
    }
    // Done on success and failure alike, so each stroke starts from zero.
    _triggeredPassiveTriggers.clear();
    _currentCount = 0;
}

void DrawUtility::OnSpecialTriggerEnter() {
    // Only a stroke counts: a pen resting on a target that its release switched on again does
    // not.
    if (!MechanicExtras->isPointerDown) return;
    engine::Ref<engine::Collider> touched = MechanicExtras->PassiveTrigger;
    if (!touched || std::find(_targetPassiveTriggers.begin(), _targetPassiveTriggers.end(),
                              touched) == _targetPassiveTriggers.end())
        return;
    // The list and _currentCount grow together, so the count equals the list's size. Switching the
    // target off below keeps it from being entered twice in one stroke.
    _triggeredPassiveTriggers.push_back(touched);
    touched->GetSceneObject()->SetActive(false);
    ++_currentCount;
    framework::DebugLine::Log("DoOnSpecialTriggerEnter " + GetSceneObject()->Name() +
                              " count: " + std::to_string(_currentCount));
}

void DrawUtility::RestartLine() {
    if (_line) _line->SetPositionCount(1);
    // Setting the previous point to the mechanic's own position marks the line as not yet drawn
    // on, which AddPointerPoint tests for.
    _previousPosition = GetTransform()->Position();
}

void DrawUtility::AddPointerPoint() {
    // Caps the line's length: at the limit the drawn part is dropped and the line goes on from the
    // pointer. _previousPosition is kept, so spacing is still measured from the last point.
    if (_line->PositionCount() >= kMaxLinePoints) _line->Clear();
    if (!_lineCamera) return;
    engine::Vector3 world =
        _lineCamera->ScreenToWorldPoint(engine::Vector3(engine::Input::PointerPosition()));
    // The depth is flattened to 0 so that the line lies in one plane whatever the camera's
    // distance.
    engine::Vector3 point{world.x, world.y, 0.f};
    // Called every frame while the pointer is held, so without this a resting pointer would keep
    // adding points. A move of exactly _minDistance is still ignored.
    if (engine::Vector3::Distance(_previousPosition, point) <= _minDistance) return;
    // The limit applies to the squared distance, so 1e-10 means the two positions lie within
    // 0.00001 units of each other.
    bool isFirstPoint =
        SquaredDistance(_previousPosition, GetTransform()->Position()) < kSamePointSquared;
    // The first point replaces the line's single starting point; a line emptied since (a
    // release before anything was drawn) simply takes it as its first point.
    if (isFirstPoint && _line->PositionCount() > 0) {
        _line->SetPosition(0, point);
    } else {
        _line->AddPosition(point);
    }
    _previousPosition = point;
}

void DrawUtility::SetLevelPassiveTriggersActive(bool isActive) {
    // The level is looked up on each call rather than stored, so the triggers switched belong to
    // the level now in play.
    auto level = CurrentLevel();
    if (!level) return;
    for (const auto& trigger : level->PassiveTriggers) GenericTools::SetActive(trigger, isActive);
}

void DrawUtility::SetPenColliderEnabled(bool isEnabled) {
    if (MechanicExtras && MechanicExtras->itemCollider)
        MechanicExtras->itemCollider->SetEnabled(isEnabled);
}

engine::Routine DrawUtility::ShowLineNextFrame() {
    co_await engine::NextFrame();
    // Tested again because a frame has passed since the routine was started.
    if (_line) _line->SetEnabled(true);
}

} // namespace game
