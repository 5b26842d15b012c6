#pragma once

#include "game/features/hub/LockableLevelCard.h"

namespace game {

/// A decision level's hub card: playable once the player has reached its offer level.
class AnimalLevelCard : public LockableLevelCard {
public:
    /// Playable when the level manager's index has reached the display index of entry
    /// `_index`; else the hint shows that level.
    void Check();
    void Initialize(int index);
    /// Creates the decision level as entered from the hub and hides the hub.
    void Click() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LockableLevelCard::DescribeFields(fields);
    }

    int _index = 0;
};

} // namespace game
