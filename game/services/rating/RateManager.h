// Stands in for the rate-us trigger with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The rate-us trigger.
class RateManager : public CustomBehaviour {
public:
    void TryToShowPanel() {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
