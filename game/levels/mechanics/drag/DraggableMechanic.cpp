/*
 * Turns touches and target contacts into actions for a draggable item. Pointer events pass the
 * completion checks and run replaceable action lists, which the initializers fill. In the
 * completing modes, a release on a target or a second after touching one both lead to
 * DoOnPointerUp, which runs the completion list. IsMechanicComplete is the shared latch: once
 * Disable sets it, later releases and pending timers have no effect.
 */
#include "game/levels/mechanics/drag/DraggableMechanic.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/extras/touch/TouchDrag.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/log/DebugLine.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/tools/TransformTools.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/mechanics/MechanicExtras.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DraggableMechanic);

namespace {

/// Screen units the held item sits above the finger.
constexpr float kLiftScreenOffset = 50.f;
/// Local y of the item's child while held, so the sprite shows above the finger.
constexpr float kLiftedChildY = 180.f;
/// Seconds after touching a target before the completion runs.
constexpr float kTargetCompletionDelay = 1.f;
/// Seconds the item's child takes to move onto the target at completion.
constexpr float kMoveOntoTargetDuration = 0.25f;
/// The level's success animation on `Skeleton_0`.
constexpr int kSuccessAnimationIndex = 1;

} // namespace

void DraggableMechanic::Enable() {
    CustomBehaviour::Enable();
    if (dragComponent) dragComponent->SetEnabled(true);
}

void DraggableMechanic::Disable() {
    CustomBehaviour::Disable();
    // Closes the item for good as far as the handlers here go: presses, releases, returns and a
    // still pending timed completion all test this flag.
    IsMechanicComplete = true;
    if (dragComponent) dragComponent->SetEnabled(false);
}

void DraggableMechanic::Revive(bool isRevive) {
    // Calls the CustomBehaviour versions directly, because this class's own Disable would also
    // mark the mechanic complete and block the item after a later revive.
    if (isRevive) {
        CustomBehaviour::Enable();
    } else {
        CustomBehaviour::Disable();
    }
    if (dragComponent) dragComponent->SetEnabled(isRevive);
}

void DraggableMechanic::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!engine::TouchDrag::CanDrag() || IsMechanicComplete || IsLevelComplete()) return;
    RunActions(_OnPointerDown);
}

void DraggableMechanic::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // Comes before the completion check so that an item completed while still held can also free
    // the shared flag for the others.
    if (dragComponent && dragComponent->IsDragging()) engine::TouchDrag::SetCanDrag(true);
    if (IsMechanicComplete || IsLevelComplete()) return;
    RunActions(_OnPointerUp);
}

void DraggableMechanic::SetDraggingParams(bool isOffset, bool isReturn) {
    isOffsetEnabled = isOffset;
    isReturnEnabled = isReturn;
}

void DraggableMechanic::SetOnPointerDown(Action action) {
    _OnPointerDown.clear();
    _OnPointerDown.push_back(std::move(action));
}

void DraggableMechanic::SetOnPointerUp(Action action) {
    _OnPointerUp.clear();
    _OnPointerUp.push_back(std::move(action));
}

// Shares its name with the event handler but only stores the action. SetOnPointerDown empties the
// list, so add extra actions after the initializer has run.
void DraggableMechanic::OnPointerDown(Action action) {
    _OnPointerDown.push_back(std::move(action));
}

void DraggableMechanic::OnPointerUp(Action action) {
    _OnPointerUp.push_back(std::move(action));
}

// Call this after initialisation, since InitializeDraggable clears the list and
// InitializeCompleting replaces it.
void DraggableMechanic::MergeOnCompletes(const std::vector<Action>& actions) {
    OnComplete.insert(OnComplete.end(), actions.begin(), actions.end());
}

void DraggableMechanic::OnPointerDownDefault() {
    if (IsMechanicComplete || IsLevelComplete() || !isOffsetEnabled) return;
    auto canvas = UiManager && UiManager->Canvas ? UiManager->Canvas->RectTransform()
                                                 : engine::Ref<engine::RectTransform>();
    if (!canvas) {
        engine::EngineLog::Error(GetSceneObject()->Name() + ": no UI canvas to lift the item in");
        return;
    }
    auto screen = engine::Input::PointerPosition();
    // The offset is applied in screen units before conversion, so a pointer at y 300 is converted
    // as y 350. The child's lift further down is in local units and adds to it.
    screen.y += kLiftScreenOffset;
    auto camera = engine::Camera::Main();
    auto point = canvas->ScreenPointToLocalPoint(screen, camera.Get());
    // Without a converted point the item and its child stay where they are.
    if (!point) return;
    GetTransform()->SetPosition({point->x, point->y, 0.f});
    if (MechanicExtras) TransformTools::LocY(MechanicExtras->GetTransform(), kLiftedChildY);
}

void DraggableMechanic::OnPointerUpDefault() {
    if (IsMechanicComplete || IsLevelComplete()) return;
    // PassiveTrigger is the target being touched; null means the item was dropped elsewhere, so it
    // returns.
    if (!MechanicExtras || !MechanicExtras->PassiveTrigger) {
        OnPointerUpForFake();
        return;
    }
    MechanicExtras->InvokePointerUp();
    framework::DebugLine::Log("InvokePointerUp ");
}

void DraggableMechanic::OnPointerUpForFake() {
    if (IsMechanicComplete || IsLevelComplete()) return;
    // Undoes the lift of the child: its local y goes from 180 back to 0, or to the custom rest
    // point, so (10, 20) gives (10, 20, 0).
    if (isOffsetEnabled && MechanicExtras) {
        const engine::Vector3 rest =
            useCustomLocalPositionToReturn
                ? engine::Vector3{positionToReturn.x, positionToReturn.y, 0.f}
                : engine::Vector3{};
        MechanicExtras->GetTransform()->SetLocalPosition(rest);
    }
    if (isReturnEnabled && !IsMechanicComplete) {
        GetTransform()->SetPosition(InitialPos);
        TransformTools::DoWavyScale(GetTransform(), FirstScale());
    }
}

void DraggableMechanic::DoOnPointerUp() {
    // Checked again because two routes lead here. If a drop at 0.4 s completes the item, the timer
    // started by the touch still fires at 1 s and must find the latch set.
    if (IsMechanicComplete || IsLevelComplete()) return;
    RunActions(OnComplete);
}

void DraggableMechanic::DoOnTriggerEnter() {
    RestartDelay(Bind(&DraggableMechanic::DoOnPointerUp), kTargetCompletionDelay);
}

void DraggableMechanic::CompleteForXRay(float duration, bool isVisible) {
    // The timer may fire after the item has left its target. Returning here skips the success
    // steps and leaves the item usable, while the rest of the completion list still runs.
    if (!MechanicExtras || !MechanicExtras->PassiveTrigger) return;
    // Sets the latch before anything else, so no further release or timer can start a second
    // completion.
    Disable();
    // Moves the child that carries the sprite; the item itself stays where it is.
    engine::Tween::Move(MechanicExtras->GetTransform(),
                        MechanicExtras->PassiveTrigger->GetTransform()->Position(),
                        kMoveOntoTargetDuration);
    // Without a level the item still moves and its sprite is still updated; only the animation,
    // the level completion and the hint are skipped.
    auto level = CurrentLevel();
    if (level && level->Skeleton_0) {
        SkeletonTools::Switch(level->Skeleton_0, kSuccessAnimationIndex, false, true);
    }
    if (level) level->CompleteByTime(duration);
    MechanicExtras->EnableSprite(isVisible);
    if (level && level->LevelHint) level->LevelHint->Kill(Self<MechanicBase>());
}

engine::Vector3 DraggableMechanic::FirstScale() {
    // Captured once and then reused, so a return that starts while the wavy scale is still running
    // does not take an in-between size as its base.
    if (!isFirstScaleAssigned) {
        firstScale = GetTransform()->LocalScale();
        isFirstScaleAssigned = true;
    }
    return firstScale;
}

void DraggableMechanic::InitializeDraggable(const engine::Ref<game::GameManager>& gameManager,
                                            const engine::Ref<game::MechanicExtras>& extras,
                                            int slotIndex) {
    dragComponent = GetComponent<engine::TouchDrag>();
    // A missing drag component is reported but does not stop the set-up; the other methods test
    // the reference before using it.
    if (!dragComponent) {
        engine::EngineLog::Error(GetSceneObject()->Name() +
                                 ": a draggable item needs a touch drag");
    }
    MechanicExtras = extras;
    InitializeForMechanic(gameManager);
    SetSlot(slotIndex, false);
    SetDraggingParams(true, true);
    // Emptied so that initialising the same item again does not stack new completions on those of
    // its previous mode.
    OnComplete.clear();
    if (MechanicExtras) MechanicExtras->OnPointerUp.clear();
}

void DraggableMechanic::InitializeCompleting(std::vector<Action> completions) {
    SetOnPointerDown(Bind(&DraggableMechanic::OnPointerDownDefault));
    SetOnPointerUp(Bind(&DraggableMechanic::OnPointerUpDefault));
    // Stored before the extras check, so the list is in place even for an item without extras.
    OnComplete = std::move(completions);
    if (!MechanicExtras) return;
    // Releasing on the target completes at once, while staying in contact completes through the
    // delay; both end in DoOnPointerUp.
    MechanicExtras->SetOnPointerUp(Bind(&DraggableMechanic::DoOnPointerUp));
    MechanicExtras->SetOnTriggerEnter(Bind(&DraggableMechanic::DoOnTriggerEnter));
    MechanicExtras->EnableSprite(true);
}

std::vector<CustomBehaviour::Action>
DraggableMechanic::CompletionList(Action levelAction, float delay, bool isVisible) {
    // The order matters: the success step and the level action may both read the touched target,
    // so it is switched off last.
    return {
        WeakAction(*this, [delay, isVisible](
                              DraggableMechanic& self) { self.CompleteForXRay(delay, isVisible); }),
        std::move(levelAction),
        WeakAction(*this,
                   [](DraggableMechanic& self) {
                       // The target touched when the list runs, if the item still touches one.
                       if (self.MechanicExtras && self.MechanicExtras->PassiveTrigger) {
                           self.MechanicExtras->PassiveTrigger->GetSceneObject()->SetActive(false);
                       }
                   }),
    };
}

CustomBehaviour::Action DraggableMechanic::Bind(void (DraggableMechanic::*method)()) {
    // The action refers to its owner weakly; these lists are members of that same owner, and a
    // strong reference would keep the item allocated.
    return WeakAction(*this, method);
}

void DraggableMechanic::OnDestroy() {
    // Actions handed to MechanicExtras are not cleared here; those made with Bind test their owner
    // themselves and do nothing once it is destroyed.
    _OnPointerUp.clear();
    _OnPointerDown.clear();
    OnComplete.clear();
    MechanicBase::OnDestroy();
}

} // namespace game
