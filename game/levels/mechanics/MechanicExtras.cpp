/*
 * Turns pointer events and trigger contacts into calls of stored actions. Pointer events arrive
 * through subscriptions to the input manager and pass through the `Invoke` methods, which keep
 * `isPointerDown` current; contacts arrive through the trigger callbacks, which keep
 * `PassiveTrigger` current. Owners either supply their own pointer actions or take the default
 * followers, which move the item and show or hide its sprite. `OnDestroy` ends the subscriptions
 * and drops the actions.
 */
#include "game/levels/mechanics/MechanicExtras.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/InputManager.h"
#include "game/core/WeakAction.h"
#include "game/levels/mechanics/MechanicTags.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MechanicExtras);

namespace {

/// Above this world y a press is taken for the HUD, not for the item.
constexpr float kPointerFollowMaxY = 700.f;
constexpr float kFadeDuration = 0.5f;

} // namespace

void RunActions(const std::vector<CustomBehaviour::Action>& actions) {
    // A copy: an action may add to or replace the list it runs from.
    auto snapshot = actions;
    // An action added during this loop first runs on the next event, because the loop walks the
    // copy.
    for (const auto& action : snapshot) {
        if (action) action();
    }
}

void MechanicExtras::SetOnTriggerEnter(Action action) {
    TriggerEnterActions.push_back(std::move(action));
}

void MechanicExtras::SetOnPointerUp(Action action) {
    // Add extra release actions after `SetPointerActions`, not before: that call empties this list
    // and leaves only its own action in it.
    OnPointerUp.push_back(std::move(action));
}

void MechanicExtras::SetOnTriggerStay(Action action) {
    TriggerStayActions.push_back(std::move(action));
}

void MechanicExtras::SetOnTriggerExit(Action action) {
    TriggerExitAction = std::move(action);
}

void MechanicExtras::SetPointerActions(Action onPointerDown, Action onPointerUp, Action onDrag) {
    // With no input manager the flag stays false, yet the actions below are still stored; a later
    // call can then make the subscriptions.
    if (!isPointerActionEnabled && InputManager) {
        // Remembers which manager issued the tokens, so that `Unsubscribe` returns them to that
        // one and does not rely on `InputManager` still being the same.
        subscribedInput_ = InputManager;
        downToken_ = InputManager->OnPointerDown.Subscribe(
            WeakAction(*this, &MechanicExtras::InvokePointerDown));
        upToken_ = InputManager->OnPointerUp.Subscribe(
            WeakAction(*this, &MechanicExtras::InvokePointerUp));
        dragToken_ = InputManager->OnDrag.Subscribe(WeakAction(*this, &MechanicExtras::InvokeDrag));
        isPointerActionEnabled = true;
    }
    OnPointerDown = std::move(onPointerDown);
    OnPointerUp.clear();
    OnPointerUp.push_back(std::move(onPointerUp));
    OnDrag = std::move(onDrag);
}

void MechanicExtras::SetAllDefaultsToDrag(V2 offset) {
    offSet = offset;
    SetPointerActions(WeakAction(*this, &MechanicExtras::DoDefaultOnPointerDown),
                      WeakAction(*this, &MechanicExtras::DoDefaultOnPointerUp),
                      WeakAction(*this, &MechanicExtras::DoDefaultOnDrag));
}

void MechanicExtras::InvokePointerDown() {
    // The flag changes before the action runs, so an action that reads it already sees the new
    // state. The release does the same.
    isPointerDown = true;
    if (OnPointerDown) OnPointerDown();
}

void MechanicExtras::InvokePointerUp() {
    isPointerDown = false;
    RunActions(OnPointerUp);
}

void MechanicExtras::InvokeDrag() {
    if (OnDrag) OnDrag();
}

void MechanicExtras::DoDefaultOnPointerDown() {
    if (!EventManager || !EventManager->IsPointerIconEnabled() || !InputManager) return;
    // The height is read with a zero offset, so the finger itself is tested and not the shifted
    // item. A press at 700 passes and one at 701 is ignored.
    if (InputManager->PointerPosition(V2::Zero).y > kPointerFollowMaxY) return;
    GetTransform()->SetPosition(InputManager->PointerPosition(offSet));
    // Passing the flag instead of true lets an item follow the pointer while its sprite stays
    // hidden.
    EnableSprite(SpriteRendererEnabled);
}

void MechanicExtras::DoDefaultOnDrag() {
    if (!InputManager) return;
    GetTransform()->SetPosition(InputManager->PointerPosition(offSet));
}

void MechanicExtras::DoDefaultOnPointerUp() {
    EnableSprite(false);
}

void MechanicExtras::SetSprite(const engine::Sprite& sprite) {
    if (!itemSprite) return;
    itemSprite->SetSprite(sprite);
    itemSprite->SetEnabled(true);
}

void MechanicExtras::EnableSprite(bool isEnabled) {
    if (itemSprite) itemSprite->SetEnabled(isEnabled);
}

void MechanicExtras::FadeSprite(const engine::Ref<engine::SpriteRenderer>& renderer) {
    const auto& target = renderer ? renderer : itemSprite;
    engine::Tween::Fade(target, &engine::SpriteRenderer::GetColor,
                        &engine::SpriteRenderer::SetColor, 0.f, kFadeDuration);
}

void MechanicExtras::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
    if (!other || !other->GetSceneObject()->CompareTag(kPassiveTriggerTag)) return;
    // Stored before the actions run, because an enter action may use it: the fades in
    // `MechanicBase` do nothing while it is null.
    PassiveTrigger = other;
    RunActions(TriggerEnterActions);
}

void MechanicExtras::OnTriggerStay(const engine::Ref<engine::Collider>& other) {
    if (!other || !other->GetSceneObject()->CompareTag(kPassiveTriggerTag)) return;
    // Staying does not set `PassiveTrigger`. After an exit has cleared it, these actions can run
    // for a target that is still overlapped while the field is null, until the next enter.
    RunActions(TriggerStayActions);
}

void MechanicExtras::OnTriggerExit(const engine::Ref<engine::Collider>& /*other*/) {
    // Whatever left, the item no longer counts as touching a target, even if it still overlaps
    // one: levels rely on a second report of one drop finding no target.
    PassiveTrigger.Reset();
    // The field is already null here, so an exit action cannot learn from it which target was
    // left.
    if (TriggerExitAction) TriggerExitAction();
}

void MechanicExtras::Unsubscribe() {
    // An item that never subscribed has no manager stored and skips straight to the reset.
    if (subscribedInput_.Get()) {
        subscribedInput_->OnPointerDown.Unsubscribe(downToken_);
        subscribedInput_->OnPointerUp.Unsubscribe(upToken_);
        subscribedInput_->OnDrag.Unsubscribe(dragToken_);
    }
    subscribedInput_.Reset();
    downToken_ = upToken_ = dragToken_ = 0;
}

void MechanicExtras::OnDestroy() {
    // The subscriptions end before the actions are cleared, so no pointer event reaches a
    // half-emptied set.
    Unsubscribe();
    OnPointerDown = nullptr;
    OnPointerUp.clear();
    OnDrag = nullptr;
    TriggerEnterActions.clear();
    TriggerExitAction = nullptr;
    TriggerStayActions.clear();
    CustomBehaviour::OnDestroy();
}

} // namespace game
