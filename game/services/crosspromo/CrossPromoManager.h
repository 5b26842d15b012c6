// Stands in for the game-side cross-promotion with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The game-side cross-promotion.
class CrossPromoManager : public CustomBehaviour {
public:
    void PopulateView() {}
    void ActivateCrossPromoCard(bool) {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
