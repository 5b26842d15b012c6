// Stands in for the timed level challenge with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The timed level challenge.
class TimeLevelEventController : public CustomBehaviour {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
