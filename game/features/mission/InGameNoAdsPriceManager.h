// Stands in for the timed no-ads reward with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The timed no-ads reward.
class InGameNoAdsPriceManager : public CustomBehaviour {
public:
    /// The stored "IsInGameNoAdsPriceActive" is 1 while the reward runs.
    static bool IsInGameNoAdsPriceActive();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
