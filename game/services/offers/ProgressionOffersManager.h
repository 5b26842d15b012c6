// Stands in for the one-time offers with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The one-time offers.
class ProgressionOffersManager : public CustomBehaviour {
public:
    /// No offer opens yet.
    bool TryOpenNoAdsPanel() { return false; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
