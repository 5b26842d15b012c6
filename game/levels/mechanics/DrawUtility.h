// Stands in for the draw mechanic with the least its callers need for now.
#pragma once

#include "game/levels/mechanics/MechanicBase.h"

namespace game {

/// The draw mechanic.
class DrawUtility : public MechanicBase {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        MechanicBase::DescribeFields(fields);
    }
};

} // namespace game
