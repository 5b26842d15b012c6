// Stands in for the base of every level script with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "game/core/CustomBehaviour.h"
#include "game/levels/mechanics/MechanicBase.h"

#include <vector>

namespace game {

/// The base of every level script.
class LevelBase : public CustomBehaviour {
public:
    /// The container object of the level's mechanics; may be missing.
    engine::Ref<engine::SceneObject> mechanics;
    /// The level's mechanics in hint order.
    std::vector<engine::Ref<MechanicBase>> Mechanics;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("mechanics", &LevelBase::mechanics).Add("Mechanics", &LevelBase::Mechanics);
    }
};

} // namespace game
