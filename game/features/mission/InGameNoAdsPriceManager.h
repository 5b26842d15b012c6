// Stands in for the timed no-ads reward with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The timed no-ads reward.
class InGameNoAdsPriceManager : public CustomBehaviour {
public:
    /// Whether the timed no-ads reward runs; it never does yet.
    bool IsInGameNoAdsPriceActive() const { return false; }
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
