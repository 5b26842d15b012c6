/*
 * Configures one draggable item for the way a level uses it. Each initializer runs
 * InitializeFirst, which resets the item, and then installs its own pointer, trigger and
 * completion actions. The completing modes hand over to the base class's completion list, while
 * the level-judged modes share InitializeJudged and call the level's action on release.
 */
#include "game/levels/mechanics/drag/Drag.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/extras/touch/TouchDrag.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/WeakAction.h"
#include "game/levels/mechanics/MechanicExtras.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(Drag);

namespace {

/// Seconds after touching a target before a level-judged step's action runs.
constexpr float kJudgedTargetDelay = 1.f;

} // namespace

void Drag::InitializeFirst(const engine::Ref<game::GameManager>& gameManager, int slotIndex) {
    auto transform = GetTransform();
    engine::Ref<game::MechanicExtras> extras;
    // GetChild(0) is reached only when a child exists. Without extras the error is logged and
    // set-up goes on, which is why the later steps test MechanicExtras before using it.
    if (transform->ChildCount() > 0) {
        extras = transform->GetChild(0)->GetSceneObject()->GetComponent<game::MechanicExtras>();
    }
    if (!extras) {
        engine::EngineLog::Error(GetSceneObject()->Name() +
                                 ": a drag needs the item extras on its first child");
    }
    InitializeDraggable(gameManager, extras, slotIndex);
}

void Drag::InitializeForDefault(const engine::Ref<game::GameManager>& gameManager,
                                Action levelAction, int slotIndex, float completionDelay) {
    // This has to come first: it empties the completion list and the extras' pointer-up actions,
    // so running it after InitializeCompleting would wipe what that call installs.
    InitializeFirst(gameManager, slotIndex);
    InitializeCompleting(CompletionList(std::move(levelAction), completionDelay, true));
}

void Drag::InitializeForFake(const engine::Ref<game::GameManager>& gameManager, Action enterAction,
                             Action exitAction, int slotIndex) {
    InitializeFirst(gameManager, slotIndex);
    SetOnPointerDown(Bind(&DraggableMechanic::OnPointerDownDefault));
    SetOnPointerUp(Bind(&DraggableMechanic::OnPointerUpForFake));
    if (!MechanicExtras) return;
    // An empty enterAction is skipped, but an empty exitAction is still passed on to the extras.
    if (enterAction) MechanicExtras->SetOnTriggerEnter(std::move(enterAction));
    MechanicExtras->SetOnTriggerExit(std::move(exitAction));
    MechanicExtras->EnableSprite(true);
}

void Drag::InitializeForCounter(const engine::Ref<game::GameManager>& gameManager,
                                Action levelAction, int slotIndex) {
    InitializeFirst(gameManager, slotIndex);
    std::vector<Action> completions;
    // Without an action the list stays empty, so a drop on a target runs nothing and does not send
    // the item back either.
    if (levelAction) completions.push_back(std::move(levelAction));
    InitializeCompleting(std::move(completions));
}

void Drag::InitializeForSpecialPassiveTrigger(const engine::Ref<game::GameManager>& gameManager,
                                              Action levelAction, int slotIndex) {
    InitializeFirst(gameManager, slotIndex);
    // The action is copied here rather than moved because the trigger handler below needs it too.
    InitializeJudged(levelAction, true, "InitializeForSpecialPassiveTrigger");
    if (MechanicExtras && levelAction) {
        // Each new touch restarts the delay: touching at 0 s and again at 0.6 s runs the action at
        // 1.6 s, not at 1 s.
        MechanicExtras->SetOnTriggerEnter(WeakAction(*this, [levelAction](Drag& self) {
            self.RestartDelay(levelAction, kJudgedTargetDelay);
        }));
    }
}

void Drag::InitializeForFreeUsage(const engine::Ref<game::GameManager>& gameManager,
                                  Action levelAction, bool /*isReturn*/, int slotIndex) {
    InitializeFirst(gameManager, slotIndex);
    // Returning stays enabled in the base, but this release handler skips OnPointerUpForFake, so
    // the piece remains where it was dropped unless the action moves it.
    InitializeJudged(std::move(levelAction), false, "InitializeForFreeUsage");
}

void Drag::InitializeForTriggerEnter(const engine::Ref<game::GameManager>& gameManager,
                                     Action levelAction, int slotIndex) {
    InitializeFirst(gameManager, slotIndex);
    InitializeJudged(levelAction, true, "InitializeForTriggerEnter");
    if (MechanicExtras && levelAction) MechanicExtras->SetOnTriggerEnter(std::move(levelAction));
}

void Drag::InitializeJudged(Action levelAction, bool returns, const char* mode) {
    if (!levelAction) {
        // These modes hand every release to the level; without an action the item still moves
        // and returns, and the missing action is reported rather than called.
        engine::EngineLog::Error(GetSceneObject()->Name() + ": " + mode +
                                 " without a level action");
    }
    SetOnPointerDown(WeakAction(*this, [](Drag& self) {
        self.OnPointerDownDefault();
        self.ShiftSortingOrder(1);
    }));
    SetOnPointerUp(WeakAction(*this, [levelAction = std::move(levelAction), returns](Drag& self) {
        // The return comes before the level action because OnPointerUpForFake does nothing once
        // the mechanic is complete; an action that completed the item first would suppress the
        // return.
        if (returns) self.OnPointerUpForFake();
        if (levelAction) levelAction();
        self.ShiftSortingOrder(-1);
    }));
}

void Drag::ShiftSortingOrder(int delta) {
    if (!MechanicExtras || !MechanicExtras->itemSprite) return;
    const auto& sprite = MechanicExtras->itemSprite;
    // The shift is relative to the current order, so a raise needs exactly one matching lower: 5
    // becomes 6 on press and 5 again on release.
    sprite->SetSortingOrder(sprite->SortingOrder() + delta);
}

void Drag::OnDisable() {
    // The flag is shared by all items, and OnPointerDown ignores touches while it is clear, so it
    // is set here in case the item is switched off in mid-drag.
    engine::TouchDrag::SetCanDrag(true);
    DraggableMechanic::OnDisable();
}

} // namespace game
