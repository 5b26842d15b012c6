#pragma once

#include "game/core/CustomBehaviour.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

/// A target of the level asset: an object whose collider is tagged "PASSIVE_TRIGGER" so the
/// mechanics detect it. Its own enter and exit actions run only for colliders tagged
/// "ACTIVE_MECHANIC".
class PassiveTrigger : public CustomBehaviour {
public:
    /// The component step, then stores the two actions (either may be empty).
    void InitializeForTrigger(const engine::Ref<game::GameManager>& gameManager,
                              Action onTriggerEnter, Action onTriggerExit);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

    /// A flag the level scripts keep for themselves; the target never changes it.
    bool IsTriggered = false;
    /// Runs when an "ACTIVE_MECHANIC" collider starts touching the target.
    Action TargetEnterAction;
    /// Runs when an "ACTIVE_MECHANIC" collider stops touching the target.
    Action TargetExitAction;

protected:
    void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
    void OnTriggerExit(const engine::Ref<engine::Collider>& other) override;
    /// Drops the actions, which may refer back to the level.
    void OnDestroy() override;
};

} // namespace game
