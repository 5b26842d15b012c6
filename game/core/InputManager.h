#pragma once

#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/core/tools/V2.h"

namespace game {

/// The pointer hub: turns the primary pointer into press, release and drag events for the
/// mechanics. A press and a release seen in the same frame count as the press only. Drag is
/// raised once per physics step while the finger is down. Frames without a main camera are
/// ignored entirely.
class InputManager : public CustomBehaviour {
public:
    /// The last stored pointer world position plus the offset, with z = 0.
    engine::Vector3 PointerPosition(V2 offset) const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

    engine::Event<> OnPointerDown;
    engine::Event<> OnPointerUp;
    engine::Event<> OnDrag;
    /// True between a press and its release.
    bool IsFingerDown = false;

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    /// Stored after the raise, so press listeners read the last frame's position.
    engine::Vector3 pointerWorldPosition_;
};

} // namespace game
