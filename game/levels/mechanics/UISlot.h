#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// One place of the bottom slot row; its initial world position (taken at initialisation) is
/// the slot position.
class UISlot : public CustomBehaviour {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
