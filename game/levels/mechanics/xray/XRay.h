#pragma once

#include "game/levels/mechanics/drag/DraggableMechanic.h"

namespace game {

/// The x-ray lens: dragged over the hidden thing it completes the level and hides itself.
/// Its `MechanicExtras` comes from the level asset.
class XRay : public DraggableMechanic {
public:
    /// As `Drag::InitializeForDefault`, with the lens sprite hidden on completion.
    void InitializeForDefault(const engine::Ref<game::GameManager>& gameManager, Action levelAction,
                              int slotIndex, float completionDelay);

    MechanicType GetMechanicType() const override { return MechanicType::XRay; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DraggableMechanic::DescribeFields(fields);
    }
};

} // namespace game
