#pragma once

#include "engine/object/SceneObject.h"
#include "game/core/CustomBehaviour.h"

namespace game {

/// One icon of the mechanic-type strip, with the highlight object that marks it lit.
class MechanicIcon : public CustomBehaviour {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("Green", &MechanicIcon::Green);
    }

    /// Active while this icon's type is the one lit.
    engine::Ref<engine::SceneObject> Green;
};

} // namespace game
