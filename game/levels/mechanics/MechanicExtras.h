#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/core/tools/V2.h"

#include <vector>

namespace engine {
class BoxCollider;
class Collider;
struct Sprite;
class SpriteRenderer;
} // namespace engine

namespace game {

/// Runs every set action of `actions` in order, on a copy of the list.
void RunActions(const std::vector<CustomBehaviour::Action>& actions);

/// The child component of a mechanic: the item's sprite and trigger collider, the target it
/// touches now, the actions its trigger contacts run, and the optional following of the
/// game's pointer (draw and erase mechanics).
///
/// Trigger filtering: entering counts only a collider tagged "PASSIVE_TRIGGER" (it becomes
/// `PassiveTrigger` before the enter actions run); any collider leaving, whatever its tag,
/// clears `PassiveTrigger` and runs the exit action; staying counts only "PASSIVE_TRIGGER"
/// colliders, once per physics step.
class MechanicExtras : public CustomBehaviour {
public:
    /// Adds an action to the trigger-enter actions (several accumulate).
    void SetOnTriggerEnter(Action action);
    /// Adds an action to the pointer-up actions.
    void SetOnPointerUp(Action action);
    /// Adds an action to the trigger-stay actions.
    void SetOnTriggerStay(Action action);
    /// Replaces the trigger-exit action.
    void SetOnTriggerExit(Action action);
    /// Subscribes to the input manager's global pointer-down, pointer-up and drag events (once;
    /// a second call keeps the subscriptions) and replaces the three pointer actions. The
    /// global events fire for any touch on the screen, not only on the item.
    void SetPointerActions(Action onPointerDown, Action onPointerUp, Action onDrag);
    /// `offSet` = offset, then `SetPointerActions` with the default followers below.
    void SetAllDefaultsToDrag(V2 offset);

    /// `isPointerDown` = true, then the pointer-down action.
    void InvokePointerDown();
    /// `isPointerDown` = false, then the pointer-up actions.
    void InvokePointerUp();
    /// The drag action.
    void InvokeDrag();

    /// Only while the hub's pointer icon is on, an input manager exists and the pointer's
    /// world y is at most 700: the item jumps to the pointer plus `offSet` and its sprite shows
    /// as `SpriteRendererEnabled` says.
    void DoDefaultOnPointerDown();
    /// While an input manager exists: the item follows the pointer plus `offSet`.
    void DoDefaultOnDrag();
    /// Hides the item's sprite.
    void DoDefaultOnPointerUp();

    /// Sets the item's sprite and shows it.
    void SetSprite(const engine::Sprite& sprite);
    /// Switches the item's sprite renderer on or off.
    void EnableSprite(bool isEnabled);
    /// Fades `renderer`, or the item's own sprite when none is given, to alpha 0 over 0.5 s.
    void FadeSprite(const engine::Ref<engine::SpriteRenderer>& renderer = {});

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("itemSprite", &MechanicExtras::itemSprite)
            .Add("itemCollider", &MechanicExtras::itemCollider)
            .Add("SpriteRendererEnabled", &MechanicExtras::SpriteRendererEnabled);
    }

    /// The item's sprite.
    engine::Ref<engine::SpriteRenderer> itemSprite;
    /// The item's trigger collider, tagged "ACTIVE_MECHANIC" in the asset.
    engine::Ref<engine::BoxCollider> itemCollider;
    /// The target collider the item touches now; null when none.
    engine::Ref<engine::Collider> PassiveTrigger;
    Action OnPointerDown;
    std::vector<Action> OnPointerUp;
    Action OnDrag;
    std::vector<Action> TriggerEnterActions;
    Action TriggerExitAction;
    std::vector<Action> TriggerStayActions;
    /// True once subscribed to the global input events.
    bool isPointerActionEnabled = false;
    /// Between a pointer-down and the next pointer-up.
    bool isPointerDown = false;
    /// Sprite visibility applied when the pointer goes down.
    bool SpriteRendererEnabled = true;
    /// Added to the pointer position when following it.
    V2 offSet;

protected:
    void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
    void OnTriggerStay(const engine::Ref<engine::Collider>& other) override;
    void OnTriggerExit(const engine::Ref<engine::Collider>& other) override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    engine::Ref<game::InputManager> subscribedInput_;
    engine::SubscriptionToken downToken_ = 0;
    engine::SubscriptionToken upToken_ = 0;
    engine::SubscriptionToken dragToken_ = 0;
};

} // namespace game
