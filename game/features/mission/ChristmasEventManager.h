// Stands in for the mission event with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The mission event.
class ChristmasEventManager : public CustomBehaviour {
public:
    /// The event grants nothing yet.
    bool IsRewardGranted() const { return false; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
