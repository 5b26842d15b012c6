// Stands in for the pre-event bar manager with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The pre-event bar manager.
class PreChristmasEventManager : public CustomBehaviour {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
